#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/device/AdPlaceholders.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"
#include "engine/render/RectUtility.h"
#include "engine/render/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveData.h"
#include "src/core/presentation/adapt/ScreenNotch.h"
#include "src/publishing/CustomerServiceCtrl.h"
#include "src/publishing/DHInterAD.h"
#include "src/publishing/ExitWithRecommendedGame.h"
#include "src/publishing/ExitWithRecommendedGame_HonorOverseas.h"
#include "src/publishing/LoadingAnim.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RecommendedGameListCtrl_HonorOverseas.h"
#include "src/scenes/MapSceneTemplate.h"
#include "tests/play/PlaySupport.h"
#include "tests/support/SettleReplies.h"
#include "tools/fake_studio_server/FakeStudioServer.h"

// The start screen, its shell and the map as a child and a parent meet them in the editions: one
// scene change at a time, the back key's dialogs, the map's opening place, what consent and a
// refusal store, the more-games press without apps, the language panel, the start-up bar, the
// loader's hold and the layout at the three screen shapes (frames saved as start-map-*.png).
namespace {

using namespace play;

constexpr const char* kOverseasExit = "Canvas_Start_Honor_overseas/ExitWithRecommendedGame_HonorOverseas";
constexpr const char* kDomesticExit = "Canvas_Start_Honor/ExitWithRecommendedGame";
constexpr const char* kContent = "Canvas/MapZoom/Scroll/Content/";

// The rectangle an object covers on screen, in pixels from the lower left.
Rect ScreenRect(SceneObject* o) {
  Canvas::ForceUpdateCanvases();
  Canvas* canvas = Canvas::Of(o);
  Camera* cam = canvas && canvas->EffectiveRenderMode() != RenderMode::ScreenSpaceOverlay ? canvas->GetCamera() : nullptr;
  Vec2 mn(1e9f, 1e9f), mx(-1e9f, -1e9f);
  for (Vec3 w : o->GetRect()->WorldCorners()) {
    Vec2 s = RectUtility::WorldToScreenPoint(cam, w);
    mn = {std::min(mn.x, s.x), std::min(mn.y, s.y)};
    mx = {std::max(mx.x, s.x), std::max(mx.y, s.y)};
  }
  return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

bool Overlap(const Rect& a, const Rect& b) {
  const float e = 0.5f;
  return a.x + a.width > b.x + e && b.x + b.width > a.x + e && a.y + a.height > b.y + e && b.y + b.height > a.y + e;
}

bool Inside(const Rect& inner, const Rect& outer) {
  const float e = 0.5f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
         inner.y + inner.height <= outer.y + outer.height + e;
}

// The banner band: the bottom 150 of the canvas's 750 units.
float BannerTop() { return static_cast<float>(Screen::Height()) * 150.0f / 750.0f; }

// On a notched screen held sideways, the strip along each side edge where the notch may stand: 64 of
// the canvas's units (the phone turned either way), none on other screens.
float NotchStrip() { return IsNotchedScreen() ? static_cast<float>(Screen::Height()) * 64.0f / 750.0f : 0.0f; }

std::string Describe(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + ")";
}

// Buttons a child can see and press below the given roots: active, drawn and taking touches.
std::vector<SceneObject*> PressableButtons(const std::vector<SceneObject*>& roots) {
  std::vector<SceneObject*> out;
  std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
    if (!o->ActiveInHierarchy()) return;
    if (auto* b = o->GetComponent<Button>();
        b && b->Enabled() && CanvasGroup::GroupAlpha(o) > 0.01f && CanvasGroup::AllowsRaycasts(o))
      out.push_back(o);
    for (auto& c : o->Children()) walk(c.get());
  };
  for (SceneObject* r : roots)
    if (r) walk(r);
  return out;
}

// The object the event system gives a press at the point to, if any.
SceneObject* TopAt(Vec2 p) {
  std::vector<RaycastHit> hits;
  EventSystem::RaycastAll(p, hits);
  return hits.empty() ? nullptr : hits.front().object.Get();
}

bool IsOrUnder(SceneObject* o, SceneObject* of) {
  for (; o; o = o->Parent())
    if (o == of) return true;
  return false;
}

class ShellStartMap : public ::testing::Test {
 protected:
  void SetUp() override { Offline(); }
  // Servers that refuse at once, as on a machine without a network.
  static void Offline() {
    NetSettings::Get().appListServer = "http://127.0.0.1:9";
    NetSettings::Get().adApiServer = "http://127.0.0.1:9";
    NetSettings::Get().connectTimeoutSeconds = 1;
  }
  // A fresh start of the edition (the build list's first scene with its fields), up to its consent.
  void FreshStart(const std::string& fields = "{}", int w = 1334, int hgt = 750) {
    h.Restart();
    KeyValueStore::DeleteAll();
    Offline();
    h.SetScreenSize(w, hgt);
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(fields)));
    h.Seconds(1);
  }
  // A fresh start through the consent, settled.
  void StartScreen(const std::string& fields = "{}", int w = 1334, int hgt = 750) {
    FreshStart(fields, w, hgt);
    PassConsent(h);
    h.Seconds(2);
  }
  // A fresh start of the edition against the fake studio server, whose replies are in before
  // each frame, up to its consent; through it (and the studio's advert, closed) when pass is set.
  void OnlineStart(fakestudio::FakeStudioServer& server, const std::string& fields, bool pass = true, int w = 1334,
                   int hgt = 750) {
    h.Restart();
    KeyValueStore::DeleteAll();
    NetSettings::Get().appListServer = server.BaseUrl();
    NetSettings::Get().adApiServer = server.BaseUrl();
    NetSettings::Get().connectTimeoutSeconds = testsupport::kPatientSeconds;
    NetSettings::Get().requestTimeoutSeconds = testsupport::kPatientSeconds;
    const bool overseas = fields.find("Google") != std::string::npos || fields.find("HonorHaiWai") != std::string::npos;
    DesktopPlugin::Get().settings.storeParameters = overseas ? "C7|com.playbox.game" : "com.playbox.game";
    testsupport::SettleBeforeEachFrame(h, server);
    h.SetScreenSize(w, hgt);
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(fields)));
    h.Seconds(1);
    if (!pass) return;
    PassConsent(h);
    h.Seconds(2);
    if (DHInterAD* ad = DHInterAD::Instance(); ad && ad->IsShowing()) {
      ASSERT_TRUE(h.Tap("Canvas_Start_Honor_overseas/DHInterAD/Card/Close"));
      h.Seconds(1);
    }
  }
  // Requests to the refused servers end before each frame.
  void SettleOffline() {
    h.BeforeEachFrame([] {
      const auto since = std::chrono::steady_clock::now();
      while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() - since < std::chrono::seconds(60)) {
        PollHttp();
        if (Http::PendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });
  }
  // The overseas list open in either slot of the overseas canvas and not closing.
  RecommendedGameListCtrl_HonorOverseas* OverseasList() {
    for (const char* slot : {"Canvas_Start_Honor_overseas/MoreGameViewSlot", "Canvas_Start_Honor_overseas/MoreGameViewSlot2"}) {
      SceneObject* s = h.FindAny(slot);
      for (int i = 0; s && i < s->GetTransform()->ChildCount(); ++i)
        if (auto* list = s->GetTransform()->GetChild(i)->GetObject()->GetComponent<RecommendedGameListCtrl_HonorOverseas>();
            list && !list->IsClosing())
          return list;
    }
    return nullptr;
  }
  bool AnyOverseasList() {
    for (const char* slot : {"Canvas_Start_Honor_overseas/MoreGameViewSlot", "Canvas_Start_Honor_overseas/MoreGameViewSlot2"})
      if (SceneObject* s = h.FindAny(slot); s && s->GetTransform()->ChildCount() > 0) return true;
    return false;
  }
  // A tap at the object's centre, on the screen, reaches it (or what lies inside it) and nothing over it.
  bool TakesATap(SceneObject* o) {
    Vec2 centre;
    if (!o || !PlayDriver::ScreenPointOf(o, centre)) return false;
    const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x <= static_cast<float>(Screen::Width()) &&
                          centre.y <= static_cast<float>(Screen::Height());
    return onScreen && IsOrUnder(TopAt(centre), o);
  }
  // The centres of the row's buttons a child can press, left to right, in screen pixels.
  std::vector<float> RowCentres(const std::string& dialog) {
    std::vector<float> xs;
    for (const char* b : {"Exit", "MoreGame", "MoreGame2"})
      if (SceneObject* o = h.Find(dialog + "/Panel/" + b); o && o->ActiveInHierarchy()) {
        const Rect r = ScreenRect(o);
        xs.push_back(r.x + r.width / 2);
      }
    std::sort(xs.begin(), xs.end());
    return xs;
  }
  bool ToScene(const std::string& name, double seconds = 20) {
    return FramesUntil(h, [&] { return Scenes::ActiveSceneName() == name && !Loading(); }, seconds);
  }
  void ToMap() {
    ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
    ASSERT_TRUE(ToScene("Map"));
    h.Seconds(1.2);
  }
  bool ExitShowing() {
    auto* o = ExitWithRecommendedGame_HonorOverseas::Instance();
    auto* d = ExitWithRecommendedGame::Instance();
    return (o && o->isShowing()) || (d && d->isShowing());
  }
  void Shot(const std::string& name) { h.SaveFrame("start-map-" + name + ".png"); }
  static int Heard(const std::string& sound) { return Audio::Silent()->PlayCount(sound); }

  PlayHarness h;
};

}  // namespace

// The first change of a scene wins: a level tapped on the map, then the story sign or the pet-house
// door within the walk, loads the level; the sign first keeps the level button from storing or
// walking; the play button first keeps the language panel from opening.
TEST_F(ShellStartMap, TheFirstSceneChangeWins) {
  struct Row {
    const char* name;
    const char* first;
    const char* second;
    const char* scene;  // reached
    int lastLevel;      // stored afterwards
  };
  const std::vector<Row> rows = {
      {"level then sign", "Canvas/MapZoom/Scroll/Content/1", "StorySign/Sign", "Level2", 1},
      {"level then door", "Canvas/MapZoom/Scroll/Content/1", "PetHouseDoor/Door", "Level2", 1},
      {"sign then level", "StorySign/Sign", "Canvas/MapZoom/Scroll/Content/2", "KaiChang", 0},
      {"door then level", "PetHouseDoor/Door", "Canvas/MapZoom/Scroll/Content/2", "PetHouse", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    StartScreen();
    ToMap();
    ASSERT_TRUE(h.Tap(r.first));
    h.Seconds(0.4);
    ASSERT_TRUE(h.Tap(r.second));
    ASSERT_TRUE(ToScene(r.scene));
    h.Seconds(3);
    EXPECT_EQ(Scenes::ActiveSceneName(), r.scene);
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), r.lastLevel);
  }

  // Start: play, then the language button within the play button's wait: its panel, whose buttons
  // would do nothing now, stays closed, as the other shell buttons do.
  StartScreen();
  const int language = KeyValueStore::GetInt("MyAppLanguage", -1);
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  h.Seconds(0.3);
  ASSERT_TRUE(h.Tap("ShellButtons/MyLanguageSelectPack/LanguageBtn"));
  h.Frames(2);
  EXPECT_FALSE(Shown(h, "ShellButtons/MyLanguageSelectPack/LanguageView"));
  ASSERT_TRUE(ToScene("Map"));
  EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage", -1), language);
}

// The back key during a scene change offers no exit, so no dialog stands over the next scene and
// none comes back by itself there; once the map stands still it offers the edition's dialog.
TEST_F(ShellStartMap, TheBackKeyOffersNoExitWhileASceneChangeIsUnderWay) {
  for (const char* fields : {R"({"aDType": "Google"})", R"({"aDType": "Honor"})"}) {
    SCOPED_TRACE(fields);
    StartScreen(fields);
    ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
    h.Seconds(0.5);
    h.KeyPress(KeyCode::Escape);
    h.Seconds(0.5);
    EXPECT_FALSE(ExitShowing());
    ASSERT_TRUE(ToScene("Map"));
    EXPECT_FALSE(ExitShowing());
    // While the map still fades in.
    ASSERT_TRUE(Loader()->FadingIn);
    h.KeyPress(KeyCode::Escape);
    EXPECT_FALSE(ExitShowing());
    h.Seconds(1.2);
    EXPECT_FALSE(ExitShowing());

    // During the walk to a level, and in the level.
    ASSERT_TRUE(h.Tap(std::string(kContent) + "0"));
    h.Seconds(1);
    h.KeyPress(KeyCode::Escape);
    h.Seconds(0.5);
    EXPECT_FALSE(ExitShowing());
    ASSERT_TRUE(ToScene("Level1"));
    EXPECT_FALSE(ExitShowing());
    h.KeyPress(KeyCode::Escape);
    h.Seconds(2);
    EXPECT_FALSE(ExitShowing());

    // Back on a map that stands still: the dialog, and its X closes it for good.
    h.Restart();
    Offline();
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(fields)));
    h.Seconds(3);
    ToMap();
    h.KeyPress(KeyCode::Escape);
    h.Seconds(1);
    ASSERT_TRUE(ExitShowing());
    const bool overseas = std::string(fields).find("Google") != std::string::npos;
    ASSERT_TRUE(h.Tap(std::string(overseas ? kOverseasExit : kDomesticExit) + "/Panel/Back"));
    h.Seconds(1);
    EXPECT_FALSE(ExitShowing());
    ASSERT_TRUE(h.Tap(std::string(kContent) + "0"));
    ASSERT_TRUE(ToScene("Level1"));
    h.Seconds(2);
    EXPECT_FALSE(ExitShowing());
  }
}

// A more-games press during the play button's wait opens no list that would stand over the map.
TEST_F(ShellStartMap, NoMoreGamesListOpensWhileASceneChangeIsUnderWay) {
  fakestudio::FakeStudioServer server;
  ASSERT_TRUE(server.Start());
  h.Restart();
  NetSettings::Get().appListServer = server.BaseUrl();
  NetSettings::Get().adApiServer = server.BaseUrl();
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(R"({"aDType": "Honor"})")));
  h.Seconds(1);
  PassConsent(h);
  h.Seconds(2);
  auto listOpen = [&] {
    for (const char* slot : {"Canvas_Start_Honor/MoreGameViewSlot", "Canvas_Start_Honor/MoreGameViewSlot2"})
      if (h.FindAny(slot)->GetTransform()->ChildCount() > 0) return true;
    return false;
  };
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  h.Seconds(0.3);
  ASSERT_TRUE(h.Tap("ShellButtons/MoreGameBtn"));
  ASSERT_TRUE(h.Tap("ShellButtons/MoreGameBtn2"));
  h.Seconds(0.5);
  EXPECT_FALSE(listOpen());
  ASSERT_TRUE(ToScene("Map"));
  EXPECT_FALSE(listOpen());
  h.Seconds(1.2);
  // Standing still, the same press opens the list: the studio's apps were in.
  ASSERT_TRUE(h.Tap("ShellButtons/MoreGameBtn_huaWeiHaiWai/MoreGameBtn"));
  h.Seconds(0.5);
  EXPECT_TRUE(listOpen());
  server.Stop();
}

// After level 9 the map opens with the token on its mark in the left part of the screen and the
// tenth level beside it, on the three screen shapes.
TEST_F(ShellStartMap, TheMapOpensAtTheTokensStretch) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    StartScreen("{}", w, hgt);
    PlayerSaveData::SetLastLevel(8);
    ToMap();
    const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(hgt)};
    auto* map = h.Find("Map")->GetComponent<MapSceneTemplate>();
    const Rect mark = ScreenRect(map->marks[8]->GetObject());
    const Rect next = ScreenRect(h.Find(std::string(kContent) + "9"));
    EXPECT_TRUE(Inside(mark, screen)) << Describe(mark);
    EXPECT_TRUE(Inside(next, screen)) << Describe(next);
    EXPECT_LT(mark.x + mark.width / 2, static_cast<float>(w) / 2);
    EXPECT_EQ(h.FindAny("Token")->GetTransform()->Parent(), map->marks[8].Get());
    Shot("map-level9-" + std::to_string(w));
  }
}

// A refusal quits and leaves in the data folder only the store with the language setting (English
// on this machine's first start): no consent, no switch, no device id, no cache.
TEST_F(ShellStartMap, ARefusalLeavesOnlyTheLanguageSetting) {
  for (const char* fields : {R"({"aDType": "Google"})", R"({"aDType": "HonorHaiWai"})", R"({"aDType": "Tencent"})",
                             R"({"aDType": "All"})", R"({"aDType": "Oppo", "isOppoGame": true})",
                             R"({"aDType": "Oppo", "isOppoGame": false})"}) {
    SCOPED_TRACE(fields);
    FreshStart(fields);
    for (const auto& e : std::filesystem::directory_iterator(h.DataDir())) std::filesystem::remove_all(e.path());
    KeyValueStore::DeleteAll();
    h.Restart();
    Offline();
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(fields)));
    h.Seconds(1);
    ASSERT_TRUE(h.Tap("PrivacyCanvas/PrivacyPolicyView/Page/content/CancelBtn"));
    h.Seconds(0.5);
    EXPECT_TRUE(Device::QuitRequested());
    KeyValueStore::Save();
    std::set<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(h.DataDir()))
      files.insert(std::filesystem::relative(e.path(), h.DataDir()).string());
    EXPECT_EQ(files, (std::set<std::string>{"store.json"}));
    auto stored = nlohmann::json::parse(ReadText(KeyValueStore::FilePath()), nullptr, false);
    ASSERT_TRUE(stored.is_object());
    std::set<std::string> keys;
    for (auto& [k, v] : stored["values"].items()) keys.insert(k);
    EXPECT_EQ(keys, (std::set<std::string>{"MyAppLanguage"}));
  }
}

// Honor and Vivo ask on the personalisation page: nothing is stored while it waits, so a parent who
// closes the app there is asked again; the answer stores consent and the switch.
TEST_F(ShellStartMap, ThePersonalisationPageStoresNothingUntilTheParentAnswers) {
  const std::string page = "PrivacyCanvas/PrivacyPolicyView/Page/个性化设置View/displayView";
  for (const char* edition : {"Honor", "Vivo"}) {
    for (bool flip : {false, true}) {
      SCOPED_TRACE(std::string(edition) + (flip ? " switched off" : ""));
      const std::string fields = std::string(R"({"aDType": ")") + edition + "\"}";
      FreshStart(fields);
      ASSERT_TRUE(Shown(h, page));
      EXPECT_FALSE(KeyValueStore::HasKey("Privacy consent"));
      EXPECT_FALSE(KeyValueStore::HasKey(CustomerServiceCtrl::kSwitchKey));
      // Closed on the page: the next start asks again.
      h.Restart();
      Offline();
      ASSERT_TRUE(Scenes::LoadBuildList());
      ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(fields)));
      h.Seconds(1);
      ASSERT_TRUE(Shown(h, page));
      EXPECT_EQ(DesktopPlugin::Get().CountCalls("UMengStart"), 0);
      if (flip) {
        ASSERT_TRUE(h.Tap(page + "/SwitchButton"));
        h.Frame();
        EXPECT_EQ(KeyValueStore::GetInt(CustomerServiceCtrl::kSwitchKey, -1), 0);
        EXPECT_FALSE(KeyValueStore::HasKey("Privacy consent"));
      }
      ASSERT_TRUE(h.Tap(page + "/StartButton"));
      h.Seconds(1);
      EXPECT_EQ(KeyValueStore::GetInt("Privacy consent", 0), 1);
      EXPECT_EQ(KeyValueStore::GetInt(CustomerServiceCtrl::kSwitchKey, -1), flip ? 0 : 1);
      EXPECT_EQ(DesktopPlugin::Get().CountCalls("UMengStart"), 1);
    }
  }
}

// Without the studio's apps (offline) a more-games press still presses in, sounds and logs one line
// saying why no list opens.
TEST_F(ShellStartMap, AMoreGamesPressWithoutAppsIsSeenHeardAndLogged) {
  for (const char* fields : {R"({"aDType": "Google"})", R"({"aDType": "HonorHaiWai"})", R"({"aDType": "Honor"})",
                             R"({"aDType": "Oppo", "isOppoGame": false})", R"({"aDType": "Vivo"})"}) {
    SCOPED_TRACE(fields);
    StartScreen(fields);
    // The second slot shows only where it opens a list.
    const bool google = std::string(fields).find("Google") != std::string::npos;
    EXPECT_EQ(Shown(h, "ShellButtons/MoreGameBtn2"), !google);
    for (const char* button : {"ShellButtons/MoreGameBtn", "ShellButtons/MoreGameBtn2"}) {
      SCOPED_TRACE(button);
      if (!Shown(h, button)) continue;
      const int clicks = Heard("click_btn");
      const int lines = h.Logs().Count("no apps from the studio yet");
      ASSERT_TRUE(h.Tap(button));
      h.Seconds(0.1);
      EXPECT_LT(h.Find(button)->GetTransform()->LocalScale().x, 0.95f);  // pressed in
      h.Seconds(0.5);
      EXPECT_EQ(Heard("click_btn"), clicks + 1);
      EXPECT_EQ(h.Logs().Count("no apps from the studio yet"), lines + 1);
      EXPECT_FLOAT_EQ(h.Find(button)->GetTransform()->LocalScale().x, 1);
    }
  }
}

// The language panel is a modal with its title: the play button under it takes no tap until OK.
TEST_F(ShellStartMap, TheLanguagePanelIsAModalWithItsTitle) {
  StartScreen();
  ASSERT_TRUE(h.Tap("ShellButtons/MyLanguageSelectPack/LanguageBtn"));
  h.Frames(2);
  SceneObject* title = h.Find("ShellButtons/MyLanguageSelectPack/LanguageView/Title");
  ASSERT_TRUE(title && title->ActiveInHierarchy());
  EXPECT_EQ(title->GetComponent<Text>()->GetText(), "Language");  // the Google edition starts in English
  Shot("language");
  const int piano = Heard("琴");
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  h.Seconds(2);
  EXPECT_EQ(Heard("琴"), piano);
  EXPECT_FALSE(Loading());
  ASSERT_TRUE(h.Tap("ShellButtons/MyLanguageSelectPack/LanguageView/Close"));
  h.Frames(2);
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  EXPECT_EQ(Heard("琴"), piano + 1);
}

// The round buttons from the top right stand in one even row in every edition, whichever of them the
// edition shows.
TEST_F(ShellStartMap, TheRoundButtonRowHasNoHole) {
  for (const char* fields : {R"({"aDType": "Tencent"})", R"({"aDType": "All", "companyType": "all"})",
                             R"({"aDType": "Honor"})", R"({"aDType": "Google"})"}) {
    SCOPED_TRACE(fields);
    StartScreen(fields);
    std::vector<float> xs;
    for (SceneObject* b : PressableButtons({h.Find("Canvas/Detail/group_1_Fade")})) {
      const Rect r = ScreenRect(b);
      xs.push_back(r.x + r.width / 2);
    }
    ASSERT_GE(xs.size(), 4u);
    std::sort(xs.begin(), xs.end());
    for (size_t i = 2; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], xs[1] - xs[0], 1.0f) << i;
  }
}

// On a later start, the consent given before, the round buttons fade in one by one, from the top right
// inwards: at every frame those shown stand together from the edge, with no hole among them.
TEST_F(ShellStartMap, ALaterStartsRoundButtonsComeInFromTheEdgeWithoutAHole) {
  for (const char* fields : {R"({"aDType": "Google"})", R"({"aDType": "All", "companyType": "all"})"}) {
    SCOPED_TRACE(fields);
    StartScreen(fields);
    h.Restart();
    Offline();
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(fields)));
    // The row from the right edge inwards: whether each is seen.
    auto row = [&] {
      std::vector<std::pair<float, bool>> buttons;
      for (auto& b : h.Find("Canvas/Detail/group_1_Fade")->Children())
        if (b->ActiveInHierarchy()) buttons.push_back({-ScreenRect(b.get()).x, CanvasGroup::GroupAlpha(b.get()) > 0.5f});
      std::sort(buttons.begin(), buttons.end());
      std::string seen;
      for (auto& [x, shown] : buttons) seen += shown ? "o" : ".";
      return seen;
    };
    std::string last;
    ASSERT_TRUE(FramesUntil(h, [&] {
      last = row();
      EXPECT_EQ(last.find(".o"), std::string::npos) << "a hole in the row (from the right: " << last << ")";
      return last.find('.') == std::string::npos;
    }, 10)) << last;
    EXPECT_GE(last.size(), 4u);
  }
}

// The exit dialogs keep their buttons inside the card and above the banner band, and each takes a
// tap at its centre: the overseas one on the map (where the banner shows), the domestic one on Start.
TEST_F(ShellStartMap, TheExitDialogsButtonsStandInsideTheCardAboveTheBanner) {
  for (const char* fields : {R"({"aDType": "Google"})", R"({"aDType": "Honor"})"}) {
    SCOPED_TRACE(fields);
    const bool overseas = std::string(fields).find("Google") != std::string::npos;
    for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}}) {
      StartScreen(fields, w, hgt);
      if (overseas) ToMap();
      h.KeyPress(KeyCode::Escape);
      h.Seconds(1);
      ASSERT_TRUE(ExitShowing());
      const std::string dialog = std::string(overseas ? kOverseasExit : kDomesticExit) + "/Panel";
      const Rect card = ScreenRect(h.Find(dialog + "/Card"));
      const auto buttons = PressableButtons({h.Find(dialog)});
      ASSERT_GE(buttons.size(), overseas ? 4u : 2u);
      for (SceneObject* b : buttons) {
        SCOPED_TRACE(b->Name());
        const Rect r = ScreenRect(b);
        EXPECT_TRUE(Inside(r, card)) << Describe(r) << " in " << Describe(card);
        EXPECT_GE(r.y, BannerTop());
        Vec2 centre;
        ASSERT_TRUE(PlayDriver::ScreenPointOf(b, centre));
        EXPECT_TRUE(IsOrUnder(TopAt(centre), b));
      }
      Shot(std::string("exit-") + (overseas ? "overseas-" : "domestic-") + std::to_string(w));
    }
  }
}

// The back key over the consent page (the policy, or the personalisation page) brings the
// edition's exit dialog over it, and the dialog's X answers there.
TEST_F(ShellStartMap, TheBackKeyOverTheConsentPageShowsTheExitDialogAboveIt) {
  struct Row {
    const char* fields;
    const char* dialog;
  };
  for (const Row& r : {Row{R"({"aDType": "Google"})", kOverseasExit}, Row{R"({"aDType": "Oppo", "isOppoGame": false})", kDomesticExit},
                       Row{R"({"aDType": "Honor"})", kDomesticExit}}) {
    SCOPED_TRACE(r.fields);
    FreshStart(r.fields);
    ASSERT_TRUE(Shown(h, "PrivacyCanvas/PrivacyPolicyView/Page"));
    h.KeyPress(KeyCode::Escape);
    h.Seconds(1);
    ASSERT_TRUE(ExitShowing());
    Shot(std::string("consent-exit-") + (r.dialog == kOverseasExit ? "overseas" : "domestic"));
    ASSERT_TRUE(h.Tap(std::string(r.dialog) + "/Panel/Back"));
    h.Seconds(1);
    EXPECT_FALSE(ExitShowing());
    EXPECT_TRUE(Shown(h, "PrivacyCanvas/PrivacyPolicyView/Page"));
    PassConsent(h);
  }
}

// The start-up loading bar runs on Start, fills over its seven seconds and fades; the domestic
// editions switch it off when they start.
TEST_F(ShellStartMap, TheStartUpLoadingBarRunsThenGoes) {
  FreshStart(R"({"aDType": "Google"})");
  LoadingAnim* bar = LoadingAnim::Instance();
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->isPlaying);
  auto* fill = h.Find("ShellButtons/LoadingAnim/Bar/Fill")->GetComponent<Image>();
  const Rect r = ScreenRect(bar->GetObject());
  EXPECT_GE(r.y, BannerTop());
  h.Seconds(1.5);  // 2.5 s in
  EXPECT_GT(fill->FillAmount(), 0.2f);
  EXPECT_LT(fill->FillAmount(), 0.5f);
  Shot("loading-bar");
  h.Seconds(6);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
  EXPECT_LT(CanvasGroup::GroupAlpha(bar->GetObject()), 0.01f);

  FreshStart(R"({"aDType": "Honor"})");
  ASSERT_TRUE(LoadingAnim::Instance());
  EXPECT_TRUE(LoadingAnim::Instance()->GetObject()->ActiveSelf());
  PassConsent(h);
  h.Seconds(1);
  EXPECT_FALSE(LoadingAnim::Instance()->GetObject()->ActiveSelf());
}

// A level whose scene the build lacks cancels the delayed calls all the same when its walk ends, as
// does a button to such a scene; the reload button goes through the platform's own transition and
// cancels none.
TEST_F(ShellStartMap, TheLoaderCancelsForAMissingSceneTheReloadButtonKeeps) {
  ASSERT_TRUE(Scenes::LoadBuildList());
  auto scene = nlohmann::json::parse(AssetsScene("Map"));
  for (auto& o : scene["objects"])
    if (o.value("name", "") == "Map") o["components"][0]["MapSceneTemplate"]["sceneNames"][0] = "Nowhere";
  ASSERT_TRUE(h.LoadSceneText("Map", scene.dump()));
  h.Seconds(1);
  bool walkCall = false;
  MySuperInvoke::Run(3.5f, [&] { walkCall = true; });
  ASSERT_TRUE(h.Tap(std::string(kContent) + "0"));
  h.Seconds(4);
  EXPECT_TRUE(h.Logs().ContainsError("no scene \"Nowhere\""));
  EXPECT_FALSE(walkCall);
  EXPECT_EQ(Scenes::ActiveSceneName(), "Map");

  ASSERT_TRUE(h.LoadSceneText("Buttons", R"({"objects": [
    {"id": 1, "name": "Main Camera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]},
    {"id": 2, "name": "Canvas", "rect": {}, "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}},
      {"CanvasScaler": {}}, {"PointerReceiver": {}}], "children": [
      {"id": 3, "name": "Nowhere", "rect": {"position": [-300, 0], "size": [200, 200]}, "components": [{"Image": {}},
        {"Button": {"onClick": [{"target": {"ref": 3}, "method": "ToScence", "arg": "Nowhere"}]}}, {"SceneChangeCtrl": {}}]},
      {"id": 4, "name": "Reload", "rect": {"position": [300, 0], "size": [200, 200]}, "components": [{"Image": {}},
        {"Button": {}}, {"ReloadScene": {}}]}]}]})"));
  h.Frames(2);
  bool ran = false;
  MySuperInvoke::Run(0.5f, [&] { ran = true; });
  ASSERT_TRUE(h.Tap("Canvas/Nowhere"));
  h.Seconds(1);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(h.Logs().ContainsError("no scene \"Nowhere\""));
  MySuperInvoke::Run(0.5f, [&] { ran = true; });
  ASSERT_TRUE(h.Tap("Canvas/Reload"));
  h.Seconds(1);
  EXPECT_TRUE(ran);
}

// Play to the map keeps the holds of the loader and the native-ad panel exactly: 1.5 s of the
// play button, 1 s fade, the panel's 4 s count from the load's start, 1 s fade; the map then fades
// in and takes a tap once it shows through more than half (none while it is nearly dark).
TEST_F(ShellStartMap, PlayToTheMapHoldsThePanelsCountAndTakesATapAsTheMapFadesIn) {
  StartScreen(R"({"aDType": "Google"})");
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  const double t0 = Clock::UnscaledTime();
  ASSERT_TRUE(FramesUntil(h, [] { return Loading(); }, 2));
  EXPECT_NEAR(Clock::UnscaledTime() - t0, 1.5, 0.05);
  ASSERT_TRUE(FramesUntil(h, [] { return Scenes::ActiveSceneName() == "Map"; }, 5));
  ASSERT_TRUE(FramesUntil(h, [] { return !Loading(); }, 8));
  // The count ends 4 s after the load began; the fade out takes 1 s more.
  EXPECT_NEAR(Clock::UnscaledTime() - t0, 1.5 + 4 + 1, 0.1);
  auto* map = h.Find("Map")->GetComponent<MapSceneTemplate>();
  ASSERT_TRUE(h.Tap(std::string(kContent) + "0"));
  EXPECT_FALSE(map->LevelBtnIsClicked);
  h.Seconds(0.5);
  ASSERT_TRUE(Loader()->FadingIn);
  ASSERT_TRUE(h.Tap(std::string(kContent) + "0"));
  EXPECT_TRUE(map->LevelBtnIsClicked);
}

// The start screen and the map in the editions whose pieces differ, with the studio's apps in (the
// animated rows), on the three screen shapes: no button of the screen over another, all on the
// screen and above the banner band, out of the notch's strips on the notched screen, each taking a
// tap at its centre; the start bear's face free; the pet-house door above every level button,
// wherever the road is scrolled; the map's notch shade over the notch.
TEST_F(ShellStartMap, StartAndMapLayoutAtTheThreeScreenShapes) {
  fakestudio::FakeStudioServer server;
  ASSERT_TRUE(server.Start());
  h.BeforeEachFrame([] {
    const auto since = std::chrono::steady_clock::now();
    while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() - since < std::chrono::seconds(2)) {
      PollHttp();
      if (Http::PendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  struct Row {
    const char* name;
    const char* fields;
    bool overseas;
  };
  const std::vector<Row> rows = {{"google", R"({"aDType": "Google", "companyType": "Tavelock"})", true},
                                 {"honorhaiwai", R"({"aDType": "HonorHaiWai"})", true},
                                 {"honor", R"({"aDType": "Honor"})", false},
                                 {"oppogame", R"({"aDType": "Oppo", "isOppoGame": true})", false},
                                 {"vivostore", R"({"aDType": "Vivo", "isVivoJuHe": false})", false},
                                 {"tencent", R"({"aDType": "Tencent"})", false}};
  for (const Row& row : rows) {
    for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
      const std::string tag = std::string(row.name) + "-" + std::to_string(w);
      SCOPED_TRACE(tag);
      h.Restart();
      KeyValueStore::DeleteAll();
      NetSettings::Get().appListServer = server.BaseUrl();
      NetSettings::Get().adApiServer = server.BaseUrl();
      DesktopPlugin::Get().settings.storeParameters = row.overseas ? "C7|com.playbox.game" : "com.playbox.game";
      h.SetScreenSize(w, hgt);
      ASSERT_TRUE(Scenes::LoadBuildList());
      ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(row.fields)));
      h.Seconds(1);
      PassConsent(h);
      h.Seconds(3);
      if (Shown(h, "Canvas_Start_Honor_overseas/DHInterAD/Card")) {
        ASSERT_TRUE(h.Tap("Canvas_Start_Honor_overseas/DHInterAD/Card/Close"));
        h.Seconds(1);
      }
      Shot("start-" + tag);
      // On the screen, clear of the notch's strips where the screen has them.
      const Rect clear{NotchStrip(), 0, w - 2 * NotchStrip(), static_cast<float>(hgt)};
      auto check = [&](const std::vector<SceneObject*>& buttons, const std::vector<SceneObject*>& extra) {
        std::vector<SceneObject*> all = buttons;
        all.insert(all.end(), extra.begin(), extra.end());
        for (size_t i = 0; i < all.size(); ++i) {
          const Rect a = ScreenRect(all[i]);
          EXPECT_TRUE(Inside(a, clear)) << all[i]->Name() << " " << Describe(a) << " off the screen or in the notch's strip";
          EXPECT_GE(a.y, BannerTop() - 0.5f) << all[i]->Name() << " " << Describe(a);
          for (size_t j = i + 1; j < all.size(); ++j) {
            if (IsOrUnder(all[j], all[i]) || IsOrUnder(all[i], all[j])) continue;
            EXPECT_FALSE(Overlap(a, ScreenRect(all[j]))) << all[i]->Name() << " over " << all[j]->Name();
          }
        }
        for (SceneObject* b : buttons) {
          Vec2 centre;
          ASSERT_TRUE(PlayDriver::ScreenPointOf(b, centre));
          EXPECT_TRUE(IsOrUnder(TopAt(centre), b)) << b->Name() << " does not take a tap at its centre";
        }
      };
      // The start screen: its buttons and the shell's, the two animals and the loading bar.
      std::vector<SceneObject*> pieces = {h.Find("Canvas/Bear"), h.Find("Canvas/Bunny")};
      if (SceneObject* badge = h.Find("ShellButtons/VivoShiLingYouXi"); CanvasGroup::GroupAlpha(badge) > 0.01f)
        pieces.push_back(badge);
      if (LoadingAnim* bar = LoadingAnim::Instance(); bar && bar->GetObject()->ActiveInHierarchy())
        pieces.push_back(bar->GetObject());
      check(PressableButtons({h.Find("Canvas"), h.Find("ShellButtons")}), pieces);

      // The map, at its opening place and scrolled to the far end.
      ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
      ASSERT_TRUE(FramesUntil(h, [] { return Scenes::ActiveSceneName() == "Map" && !Loading(); }, 20));
      h.Seconds(1.5);
      if (Shown(h, "ShellButtons/RateUs/Card") && CanvasGroup::GroupAlpha(h.Find("ShellButtons/RateUs")) > 0.5f) {
        ASSERT_TRUE(h.Tap("ShellButtons/RateUs/Card/Cancel"));
        h.Seconds(1);
      }
      Shot("map-" + tag);
      std::vector<SceneObject*> fixed = PressableButtons({h.Find("ShellButtons"), h.Find("StorySign"), h.Find("PetHouseDoor")});
      check(fixed, {});
      // The notch shade shows on the notched screen only, over the strip of the left edge, top to bottom.
      SceneObject* shade = h.Find("Canvas/NotchShade");
      ASSERT_TRUE(shade);
      EXPECT_EQ(CanvasGroup::GroupAlpha(shade) > 0.5f, NotchStrip() > 0);
      if (NotchStrip() > 0) {
        const Rect r = ScreenRect(shade);
        EXPECT_TRUE(std::abs(r.x) < 1 && std::abs(r.width - NotchStrip()) < 1 && std::abs(r.y) < 1 &&
                    std::abs(r.height - static_cast<float>(hgt)) < 1)
            << "the shade lies at " << Describe(r) << ", not over the notch's strip";
      }
      const Rect door = ScreenRect(h.Find("PetHouseDoor/Door"));
      auto* map = h.Find("Map")->GetComponent<MapSceneTemplate>();
      for (auto& b : map->buttons) {
        const Rect r = ScreenRect(b->GetObject());
        EXPECT_LE(r.y + r.height, door.y) << b->GetObject()->Name() << " reaches under the door";
        for (SceneObject* f : fixed) {
          const Rect fr = ScreenRect(f);
          EXPECT_LE(r.y + r.height, fr.y + 0.5f) << b->GetObject()->Name() << " reaches under " << f->Name();
        }
      }
    }
  }
  server.Stop();
}

// The back key with a more-games list open closes the list first, the newest thing on top; only then
// does it offer the exit dialog. The dialog's own more-games list comes over the dialog, and the back
// key closes that list and leaves the dialog, whose row, the list seen, stands even without "More";
// the next opening has the whole row again. Frames of the dialog and of the list over it.
TEST_F(ShellStartMap, TheBackKeyClosesAnOpenListBeforeItOffersTheExit) {
  fakestudio::FakeStudioServer server;
  ASSERT_TRUE(server.Start());
  const std::string dialog = kOverseasExit;
  for (const char* fields : {R"({"aDType": "Google"})", R"({"aDType": "HonorHaiWai"})"}) {
    for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}}) {
      const std::string tag = std::string(std::string(fields).find("Google") != std::string::npos ? "google-" : "honorhaiwai-") +
                              std::to_string(w);
      SCOPED_TRACE(tag);
      OnlineStart(server, fields, true, w, hgt);
      ASSERT_TRUE(h.Tap("ShellButtons/MoreGameBtn"));
      h.Seconds(1);
      ASSERT_TRUE(OverseasList());
      h.KeyPress(KeyCode::Escape);
      h.Frames(2);
      EXPECT_FALSE(ExitShowing()) << "the exit dialog opened under the list";
      ASSERT_TRUE(FramesUntil(h, [&] { return !AnyOverseasList(); }, 2));
      EXPECT_FALSE(ExitShowing());

      h.KeyPress(KeyCode::Escape);
      h.Seconds(1);
      ASSERT_TRUE(ExitShowing());
      EXPECT_TRUE(TakesATap(h.Find(dialog + "/Panel/Back")));
      const std::vector<float> whole = RowCentres(dialog);
      ASSERT_EQ(whole.size(), 3u);
      Shot("exit-" + tag);
      ASSERT_TRUE(h.Tap(dialog + "/Panel/MoreGame"));
      h.Seconds(1);
      RecommendedGameListCtrl_HonorOverseas* list = OverseasList();
      ASSERT_TRUE(list);
      Transform* back = list->GetTransform()->Find("Panel/Back");
      ASSERT_TRUE(back);
      EXPECT_TRUE(TakesATap(back->GetObject())) << "the list is not on top";
      Shot("list-over-exit-" + tag);
      h.KeyPress(KeyCode::Escape);
      ASSERT_TRUE(FramesUntil(h, [&] { return !AnyOverseasList(); }, 2));
      ASSERT_TRUE(ExitShowing());
      EXPECT_TRUE(TakesATap(h.Find(dialog + "/Panel/Back")));
      // Two buttons left, as far from the card's middle on either side.
      const std::vector<float> two = RowCentres(dialog);
      ASSERT_EQ(two.size(), 2u);
      const Rect card = ScreenRect(h.Find(dialog + "/Panel/Card"));
      EXPECT_NEAR((two[0] + two[1]) / 2, card.x + card.width / 2, 1.0f);
      ASSERT_TRUE(h.Tap(dialog + "/Panel/Back"));
      h.Seconds(1);
      EXPECT_FALSE(ExitShowing());
      h.KeyPress(KeyCode::Escape);
      h.Seconds(1);
      ASSERT_TRUE(ExitShowing());
      EXPECT_EQ(RowCentres(dialog), whole);
      EXPECT_FALSE(Device::QuitRequested());
    }
  }
  server.Stop();
}

// Vivo's back key gives its exit dialog with a more-games list open, as the edition does: the dialog
// comes over the list, takes the taps, and closed, leaves the list to its own close button.
TEST_F(ShellStartMap, VivosExitDialogComesOverAnOpenList) {
  fakestudio::FakeStudioServer server;
  ASSERT_TRUE(server.Start());
  OnlineStart(server, R"({"aDType": "Vivo", "isVivoJuHe": true})");
  ASSERT_TRUE(h.Tap("ShellButtons/MoreGameBtn"));
  h.Seconds(1);
  SceneObject* slot = h.FindAny("Canvas_Start_Honor/MoreGameViewSlot");
  ASSERT_TRUE(slot && slot->GetTransform()->ChildCount() > 0) << "no list";
  const std::string list = "Canvas_Start_Honor/MoreGameViewSlot/" + slot->GetTransform()->GetChild(0)->GetObject()->Name();
  h.KeyPress(KeyCode::Escape);
  h.Seconds(1);
  ASSERT_TRUE(ExitShowing());
  EXPECT_TRUE(TakesATap(h.Find(std::string(kDomesticExit) + "/Panel/Back"))) << "the exit dialog is under the list";
  EXPECT_TRUE(TakesATap(h.Find(std::string(kDomesticExit) + "/Panel/Exit")));
  ASSERT_TRUE(h.Tap(std::string(kDomesticExit) + "/Panel/Back"));
  h.Seconds(1);
  EXPECT_FALSE(ExitShowing());
  EXPECT_TRUE(TakesATap(h.Find(list + "/Panel/Back")));
  ASSERT_TRUE(h.Tap(list + "/Panel/Back"));
  h.Seconds(1.5);
  EXPECT_EQ(slot->GetTransform()->ChildCount(), 0);
  EXPECT_FALSE(Device::QuitRequested());
  server.Stop();
}

// HonorHaiWai's studio advert, in before the parent has answered the consent page, waits for the
// answer: nothing over or under the page, the game beneath at full speed, a tap on the page landing on
// the page. After "agree" it comes in over the start screen, on top, and a tap lands on it; closed,
// play plays. Frames of the consent page alone.
TEST_F(ShellStartMap, TheStudioAdvertWaitsForTheConsentPagesAnswer) {
  fakestudio::FakeStudioServer server;
  ASSERT_TRUE(server.Start());
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}}) {
    SCOPED_TRACE(w);
    OnlineStart(server, R"({"aDType": "HonorHaiWai"})", false, w, hgt);
    DHInterAD* ad = DHInterAD::Instance();
    ASSERT_TRUE(ad);
    ASSERT_TRUE(FramesUntil(h, [&] { return ad->isStandby; }, 3)) << "the advert never came";
    const double before = Clock::Time();
    h.Seconds(1);
    EXPECT_FALSE(ad->IsShowing());
    EXPECT_NEAR(Clock::Time() - before, 1.0, 0.05) << "the game crawls beneath the consent page";
    EXPECT_TRUE(TakesATap(h.Find(kConsentAgree)));
    Vec2 play;
    ASSERT_TRUE(PlayDriver::ScreenPointOf(h.Find("Canvas/StartBtn"), play));
    EXPECT_TRUE(IsOrUnder(TopAt(play), h.Find("PrivacyCanvas")));
    Shot("consent-alone-" + std::to_string(w));

    ASSERT_TRUE(h.Tap(kConsentAgree));
    ASSERT_TRUE(FramesUntil(h, [&] { return ad->IsShowing(); }, 1));
    h.Seconds(1);
    EXPECT_FALSE(Shown(h, "PrivacyCanvas/PrivacyPolicyView/Page"));
    EXPECT_TRUE(TakesATap(h.Find("Canvas_Start_Honor_overseas/DHInterAD/Card/Close")));
    EXPECT_TRUE(IsOrUnder(TopAt(play), h.Find("Canvas_Start_Honor_overseas/DHInterAD")));
    ASSERT_TRUE(h.Tap("Canvas_Start_Honor_overseas/DHInterAD/Card/Close"));
    h.Seconds(1);
    EXPECT_FALSE(ad->IsShowing());
    ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
    EXPECT_TRUE(ToScene("Map"));
  }
  server.Stop();
}

// Offline, the consent page's policy link opens its text card above the banner band (the overseas
// editions show the banner beside the page), and instead of a clock that waits for ever the card says
// the text cannot come now; its close button answers and the page is still there. The overseas text
// of the start screen's privacy button the same. Frames of the card.
TEST_F(ShellStartMap, OfflineThePolicyTextCardSaysSoAboveTheBanner) {
  SettleOffline();
  for (const char* fields : {R"({"aDType": "Google"})", R"({"aDType": "HonorHaiWai"})"}) {
    for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}}) {
      const bool google = std::string(fields).find("Google") != std::string::npos;
      const std::string tag = std::string(google ? "google-" : "honorhaiwai-") + std::to_string(w);
      SCOPED_TRACE(tag);
      FreshStart(fields, w, hgt);
      if (google) {
        EXPECT_TRUE(DesktopPlugin::Get().IsShowing(PluginAd::Banner));
      }
      struct Card {
        const char* open;
        const char* panel;
      };
      for (const Card& c : {Card{"PrivacyCanvas/PrivacyPolicyView/Page/content/LinkBtn", "PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel"},
                            Card{"Canvas/Detail/group_1_Fade/PrivacyTextBtn", "PrivacyCanvas/YinSiZhengCeView/Dim/Panel"}}) {
        SCOPED_TRACE(c.panel);
        const bool consent = std::string(c.open).rfind("PrivacyCanvas", 0) == 0;
        if (!consent) {
          PassConsent(h);
          h.Seconds(1);
        }
        ASSERT_TRUE(h.Tap(c.open));
        const std::string panel = c.panel;
        ASSERT_TRUE(FramesUntil(h, [&] { return Shown(h, panel + "/FailNote"); }, 2)) << "no note: the card waits for ever";
        h.Seconds(1);
        EXPECT_FALSE(Shown(h, panel + "/Wait"));
        EXPECT_FALSE(h.Find(panel + "/FailNote")->GetComponent<Text>()->GetText().empty());
        const Rect card = ScreenRect(h.Find(panel));
        EXPECT_GE(card.y, BannerTop()) << Describe(card);
        EXPECT_TRUE(Inside(card, Rect{0, 0, static_cast<float>(w), static_cast<float>(hgt)})) << Describe(card);
        EXPECT_TRUE(Inside(ScreenRect(h.Find(panel + "/Close")), Rect{0, 0, static_cast<float>(w), static_cast<float>(hgt)}));
        EXPECT_TRUE(TakesATap(h.Find(panel + "/Close")));
        if (consent) Shot("policy-text-offline-" + tag);
        ASSERT_TRUE(h.Tap(panel + "/Close"));
        h.Seconds(1.5);
        EXPECT_FALSE(Shown(h, panel) && CanvasGroup::GroupAlpha(h.Find(panel)) > 0.01f);
        if (consent) {
          EXPECT_TRUE(Shown(h, "PrivacyCanvas/PrivacyPolicyView/Page/content"));
        }
      }
    }
  }
}

// Offline, the exit dialogs are no empty cards: a title, and where the studio's apps would be, a note
// that they come with the internet. The overseas dialog's more-games buttons open nothing then, and
// its row stays whole. Frames of both dialogs.
TEST_F(ShellStartMap, OfflineTheExitDialogsSayWhatTheyAre) {
  SettleOffline();
  for (const char* fields : {R"({"aDType": "Google"})", R"({"aDType": "Honor"})"}) {
    const bool overseas = std::string(fields).find("Google") != std::string::npos;
    const std::string dialog = overseas ? kOverseasExit : kDomesticExit;
    for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}}) {
      const std::string tag = std::string(overseas ? "overseas-" : "domestic-") + std::to_string(w);
      SCOPED_TRACE(tag);
      StartScreen(fields, w, hgt);
      h.KeyPress(KeyCode::Escape);
      h.Seconds(1);
      ASSERT_TRUE(ExitShowing());
      ASSERT_TRUE(Shown(h, dialog + "/Panel/Title"));
      EXPECT_EQ(h.Find(dialog + "/Panel/Title")->GetComponent<Text>()->GetText(), "Leaving already?");
      ASSERT_TRUE(Shown(h, dialog + "/Panel/NoApps"));
      EXPECT_EQ(h.Find(dialog + "/Panel/NoApps")->GetComponent<Text>()->GetText(),
                "Connect to the internet to see more games");
      Shot("exit-offline-" + tag);
      if (overseas) {
        const std::vector<float> whole = RowCentres(dialog);
        ASSERT_EQ(whole.size(), 3u);
        for (const char* more : {"MoreGame2", "MoreGame"}) {
          ASSERT_TRUE(h.Tap(dialog + "/Panel/" + more));
          h.Seconds(0.6);
          EXPECT_FALSE(AnyOverseasList());
          EXPECT_EQ(RowCentres(dialog), whole) << "after " << more;
        }
      }
      ASSERT_TRUE(h.Tap(dialog + "/Panel/Back"));
      h.Seconds(1);
      EXPECT_FALSE(ExitShowing());
    }
  }
}

// Before the map, in an edition with native ads between scenes, the stand-in's native ad stands in
// the frame the loader's panel leaves for it, and the panel's words ("Ad" over the frame, "Loading"
// under it, the percent) and its bar stay in view beside it, on the three screen shapes.
TEST_F(ShellStartMap, TheStandInsNativeAdLeavesTheLoadersWordsInView) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    StartScreen(R"({"aDType": "Google"})", w, hgt);
    ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
    auto part = [](const std::string& path) -> SceneObject* {
      Transform* t = Loader() && Loader()->LoadingScreen ? Loader()->LoadingScreen->GetTransform()->Find("yuanSheng/" + path) : nullptr;
      return t ? t->GetObject() : nullptr;
    };
    ASSERT_TRUE(FramesUntil(h, [&] {
      SceneObject* p = part("Pack");
      return p && p->ActiveInHierarchy() && DesktopPlugin::Get().IsShowing(PluginAd::Native);
    }, 6)) << "no native ad on the loading screen";
    h.Frames(10);
    const Rect ad = NativeAdPlaceholderRect(static_cast<float>(w), static_cast<float>(hgt));
    EXPECT_TRUE(Inside(ad, ScreenRect(part("AdFrame")))) << "the ad " << Describe(ad) << " outside its frame";
    int words = 0;
    for (const char* name : {"AdFrame/Label", "AdFrame/Label_en", "Pack/Caption", "Pack/Caption_en", "Pack/Percent", "Pack/Di"}) {
      SceneObject* o = part(name);
      ASSERT_TRUE(o) << name;
      if (!o->ActiveInHierarchy()) continue;
      ++words;
      EXPECT_FALSE(Overlap(ad, ScreenRect(o))) << "the ad " << Describe(ad) << " covers " << name << " " << Describe(ScreenRect(o));
    }
    EXPECT_EQ(words, 4);
    Shot("loading-native-" + std::to_string(w));
    ASSERT_TRUE(ToScene("Map"));
  }
}

// The "Loading" scene's toys walk across its grass, each moving on, none over its caption.
TEST_F(ShellStartMap, TheLoadingScenesToysWalkUnderItsCaption) {
  for (auto [w, hgt] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    h.Restart();
    h.SetScreenSize(w, hgt);
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("Loading", AssetsScene("Loading")));
    SceneObject* parade = h.Find("Canvas/Parade");
    SceneObject* caption = h.Find("Canvas/Caption");
    ASSERT_TRUE(parade && caption);
    const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(hgt)};
    std::set<SceneObject*> seen, over;
    for (int step = 0; step < 80; ++step) {
      h.Frames(10);
      for (auto& toy : parade->Children()) {
        const Rect r = ScreenRect(toy.get());
        if (!toy->ActiveInHierarchy() || !Overlap(r, screen)) continue;
        seen.insert(toy.get());
        if (Overlap(r, ScreenRect(caption)) && over.insert(toy.get()).second)
          ADD_FAILURE() << toy->Name() << " passes over the caption, at frame " << 10 * (step + 1);
      }
    }
    EXPECT_GE(seen.size(), 3u) << "the toys do not parade";
  }
}

// Between two scenes the loader's loading screen shows toys walking across its grass, one after
// another, on the screen, under the loading bar and its words; the generic and the native-ad panel alike.
TEST_F(ShellStartMap, TheLoadingScreenHasItsToyParade) {
  for (const char* fields : {R"({"aDType": "Tencent"})", R"({"aDType": "Google"})"}) {
    SCOPED_TRACE(fields);
    StartScreen(fields);
    ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
    ASSERT_TRUE(FramesUntil(h, [] { return Loader() && Loader()->LoadingScreen && Loader()->LoadingScreen->ActiveInHierarchy(); }, 4));
    h.Frames(2);
    SceneObject* screenRoot = Loader()->LoadingScreen.Get();
    Transform* paradeAt = screenRoot->GetTransform()->Find("Parade");
    ASSERT_TRUE(paradeAt && paradeAt->GetObject()->ActiveInHierarchy());
    SceneObject* parade = paradeAt->GetObject();
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    auto walking = [&] {
      std::vector<std::pair<SceneObject*, float>> out;
      for (auto& toy : parade->Children())
        if (toy->ActiveInHierarchy() && Overlap(ScreenRect(toy.get()), screen)) out.push_back({toy.get(), ScreenRect(toy.get()).x});
      return out;
    };
    // Over the load, toy after toy walks on, each further right ten frames later, none over the bar's words.
    std::set<SceneObject*> seen;
    bool shot = false;
    for (int step = 0; step < 120 && screenRoot->ActiveInHierarchy(); ++step) {
      const auto now = walking();
      h.Frames(10);
      if (!screenRoot->ActiveInHierarchy()) break;
      for (auto [toy, x] : now) {
        seen.insert(toy);
        EXPECT_GT(ScreenRect(toy).x, x) << toy->Name() << " stands still";
      }
      Transform* generic = screenRoot->GetTransform()->Find("tongYong");
      Transform* percent = screenRoot->GetTransform()->Find(
          generic && generic->GetObject()->ActiveInHierarchy() ? "tongYong/Percent" : "yuanSheng/Pack/Percent");
      ASSERT_TRUE(percent);
      // Over none of the screen's words, the percent included.
      std::vector<SceneObject*> words;
      std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
        if (!o->ActiveInHierarchy()) return;
        if (o->GetComponent<Text>()) words.push_back(o);
        for (auto& c : o->Children()) collect(c.get());
      };
      collect(screenRoot);
      EXPECT_NE(std::find(words.begin(), words.end(), percent->GetObject()), words.end());
      for (auto [toy, x] : walking())
        for (SceneObject* word : words) EXPECT_FALSE(Overlap(ScreenRect(toy), ScreenRect(word))) << toy->Name() << " over " << word->Name();
      if (!shot && seen.size() >= 2) {
        shot = true;
        Shot(std::string("loading-parade-") + (std::string(fields).find("Google") != std::string::npos ? "native" : "generic"));
      }
    }
    EXPECT_GE(seen.size(), 2u) << "the toys do not parade on the loading screen";
    ASSERT_TRUE(ToScene("Map"));
  }
}
