#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"
#include "engine/time/Random.h"
#include "src/core/presentation/ViewDisplay.h"
#include "engine/store/KeyValueStore.h"
#include "src/publishing/BackBtnAction.h"
#include "src/publishing/DHInterAD.h"
#include "src/publishing/ExitWithRecommendedGame.h"
#include "src/publishing/ExitWithRecommendedGame_HonorOverseas.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RecommendedGameDisplayItem.h"
#include "src/publishing/RewardBtn.h"
#include "tests/play/PlaySupport.h"
#include "tools/fake_studio_server/FakeStudioServer.h"

// Every edition of the edition and brand matrix from Start, as a child and a parent play it: the
// consent where it shows, a more-games button and back, the map, a level with one video unlock to
// its victory view, the map again, and the back key's exit and back.
namespace {

using namespace play;

enum class Exit { PluginExitGame, VivoStore, Domestic, FirstCommon, Overseas };

struct Row {
  const char* name;
  const char* fields;  // the start scene's ad manager
  Exit exit;
};

std::string StartScene(const char* fields) {
  auto scene = nlohmann::json::parse(AssetsScene("Start"));
  const auto extra = nlohmann::json::parse(fields);
  std::function<bool(nlohmann::json&)> walk = [&](nlohmann::json& o) {
    if (o.contains("components"))
      for (auto& c : o["components"])
        if (c.contains("MyADManager")) {
          for (auto& [k, v] : extra.items()) c["MyADManager"][k] = v;
          return true;
        }
    if (o.contains("children"))
      for (auto& child : o["children"])
        if (walk(child)) return true;
    return false;
  };
  for (auto& o : scene["objects"])
    if (walk(o)) break;
  return scene.dump();
}

// The more-games list open in either start canvas's slot, if any.
SceneObject* OpenList(PlayHarness& h) {
  for (const char* slot : {"Canvas_Start_Honor/MoreGameViewSlot", "Canvas_Start_Honor_overseas/MoreGameViewSlot"}) {
    SceneObject* s = h.FindAny(slot);
    if (s && s->GetTransform()->ChildCount() > 0) return s->GetTransform()->GetChild(0)->GetObject();
  }
  return nullptr;
}

class Editions : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    NetSettings::Get().appListServer = server.BaseUrl();
    NetSettings::Get().adApiServer = server.BaseUrl();
    NetSettings::Get().connectTimeoutSeconds = 1;
    NetSettings::Get().requestTimeoutSeconds = 1.5;
    Random::Seed(5);
  }
  // The overseas editions read the store code and the package from the plug-in.
  void StoreParameters(bool overseas) {
    DesktopPlugin::Get().settings.storeParameters = overseas ? "C7|com.playbox.game" : "com.playbox.game";
  }
  void TearDown() override { server.Stop(); }
  bool ToScene(const std::string& name) {
    return FramesUntil(h, [&] { return Scenes::ActiveSceneName() == name && !Loading(); }, 20);
  }
  // Hostile replies: links the plug-in must never get, pictures that are no pictures or no
  // addresses, failing and hanging servers.
  void ScriptHostileServer() {
    const std::vector<fakestudio::ListApp> list = {
        {"Bad 1", "file:///etc/passwd", "javascript:alert(1)", "1"},
        {"Bad 2", server.BaseUrl() + "/img/page.html", "https://evil.example/a b", "0"},
        {"Bad 3", server.BaseUrl() + "/img/huge.png", "intent://x#Intent;end", "0"}};
    for (const char* q : {"type=1", "type=2", "type=1&source_id=3", "type=2&source_id=3"})
      server.Script("GET", std::string("/port/api/appList?") + q, fakestudio::Reply::Json(fakestudio::AppListBody("\"success\"", list)));
    for (const char* q : {"type=5", "type=5&source_id=3"})
      server.Script("GET", std::string("/port/api/appList?") + q, fakestudio::Reply::Status(500));
    server.Script("POST", "/v1/api/appList",
                  fakestudio::Reply::Json(fakestudio::AdAppListBody(
                      "200", {{"com.bad1", "2", "Bad 1", "file:///etc/passwd", "javascript:alert(1)", "c1"},
                              {"com.bad2", "1", "Bad 2", server.BaseUrl() + "/img/page.html", "https://evil.example/a b", "c2"},
                              {"com.bad3", "1", "Bad 3", server.BaseUrl() + "/img/huge.png", "intent://x#Intent;end", "c3"}})));
    server.Script("POST", "/v1/api/advert", fakestudio::Reply::Hang(3));
  }
  static bool HostileLinkReachedThePlugin() {
    for (auto& c : DesktopPlugin::Get().Calls())
      if (c.argument && (c.argument->find("javascript:") != std::string::npos || c.argument->find("evil.example") != std::string::npos ||
                         c.argument->find("intent:") != std::string::npos || c.argument->find("file:") != std::string::npos))
        return true;
    return false;
  }
  void Play(const Row& r);

  fakestudio::FakeStudioServer server;
  PlayHarness h;
};

class HostileEditions : public Editions {};

}  // namespace

void Editions::Play(const Row& r) {
  StoreParameters(r.exit == Exit::Overseas);
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(r.fields)));
  h.Seconds(1);
  PassConsent(h);
  h.Seconds(3);
  MyADManager* m = MyADManager::Instance();
  ASSERT_TRUE(m);

  // The studio's own interstitial of the overseas Honor edition may come up: the parent closes it.
  auto closeStudioInterstitial = [&] {
    if (DHInterAD* ad = DHInterAD::Instance(); ad && ad->IsShowing()) {
      h.Seconds(1);
      EXPECT_TRUE(h.Tap("Canvas_Start_Honor_overseas/DHInterAD/Card/Close"));
      h.Seconds(1);
    }
  };
  closeStudioInterstitial();

  // The overseas privacy-text button only in the overseas editions.
  EXPECT_EQ(Shown(h, "Canvas/Detail/group_1_Fade/PrivacyTextBtn"),
            m->aDType == ADType::Google || m->aDType == ADType::HonorHaiWai);

  // A more-games button and back.
  const size_t opened = Device::OpenedURLs().size();
  const int moreGameCalls = DesktopPlugin::Get().CountCalls("MoreGameBtnClick");
  ASSERT_TRUE(h.Tap("ShellButtons/MoreGameBtn"));
  h.Seconds(1);
  if (m->aDType == ADType::Tencent || m->aDType == ADType::All) {
    ASSERT_EQ(Device::OpenedURLs().size(), opened + 1);
    EXPECT_EQ(Device::OpenedURLs().back().rfind("market://search?q=pub%3A", 0), 0u);
  } else if (m->aDType == ADType::Oppo && m->isOppoGame) {
    EXPECT_EQ(DesktopPlugin::Get().CountCalls("MoreGameBtnClick"), moreGameCalls + 1);
  } else {
    SceneObject* list = OpenList(h);
    ASSERT_TRUE(list) << "no more-games list";
    h.Seconds(1);
    const std::string canvas = list->GetTransform()->Parent()->Parent()->GetObject()->Name();
    ASSERT_TRUE(h.Tap(canvas + "/MoreGameViewSlot/" + list->Name() + "/Panel/Back"));
    h.Seconds(1.5);
    EXPECT_FALSE(OpenList(h));
  }

  // The map, and the level of its second button.
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  ASSERT_TRUE(ToScene("Map"));
  h.Seconds(1.2);
  ASSERT_TRUE(h.Tap("Canvas/MapZoom/Scroll/Content/1"));
  ASSERT_TRUE(ToScene("Level2"));
  h.Seconds(1.2);
  closeStudioInterstitial();

  // The level's slide show skipped, one video unlock, then the level to its victory view and the map.
  ASSERT_TRUE(FramesUntil(h, [&] { return Shown(h, "Canvas/Projector/Skip"); }, 3));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
  h.Seconds(5.2);
  closeStudioInterstitial();
  // The sticker and its type mate open.
  m = MyADManager::Instance();
  if (!m->IsRewardStandBY) m->RewardSuccess("");
  auto* sticker = h.Find("Canvas/ShellPack/Sticker1")->GetComponent<RewardBtn>();
  ASSERT_TRUE(sticker);
  ASSERT_TRUE(sticker->btnEntity) << "no lock on the sticker";
  ASSERT_TRUE(h.Tap("Canvas/ShellPack/Sticker1/RewardAdBtnPrefab"));
  h.Seconds(2);
  EXPECT_TRUE(sticker->isFinish);
  EXPECT_FALSE(h.Find("Canvas/ShellPack/Sticker2")->GetComponent<RewardBtn>()->btnEntity);
  h.KeyPress(KeyCode::Escape);  // the level's back key leads nowhere
  EXPECT_FALSE(ExitWithRecommendedGame::Instance() && ExitWithRecommendedGame::Instance()->isShowing());

  for (const char* item : {"Ball", "Duck", "Blocks"}) DragOnto(h, item, "ToyBox");
  h.Seconds(1.5);
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Shutter"));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Preview/Save"));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Done"));
  h.Seconds(1.5);
  ASSERT_TRUE(h.Find("Canvas/Victory")->GetComponent<ViewDisplay>()->isShowing());
  ASSERT_TRUE(h.Tap("Canvas/Victory/group_1_Scale/Panel/NextBtn"));
  ASSERT_TRUE(ToScene("Map"));
  h.Seconds(1.2);
  closeStudioInterstitial();

  // The back key's exit, and back.
  DesktopPlugin::Get().ClearCalls();
  h.KeyPress(KeyCode::Escape);
  h.Seconds(0.5);
  switch (r.exit) {
    case Exit::PluginExitGame:
      EXPECT_EQ(DesktopPlugin::Get().CountCalls("ExitGame"), 1);
      break;
    case Exit::VivoStore:
      EXPECT_EQ(DesktopPlugin::Get().CountCalls("onVivoExitDialog"), 1);
      break;
    case Exit::FirstCommon:
      EXPECT_EQ(DesktopPlugin::Get().CountCalls("ShowCommon"), 1);
      h.KeyPress(KeyCode::Escape);
      EXPECT_EQ(DesktopPlugin::Get().CountCalls("ShowExit"), 1);
      break;
    case Exit::Domestic: {
      ASSERT_TRUE(ExitWithRecommendedGame::Instance()->isShowing());
      h.Seconds(1);
      ASSERT_TRUE(h.Tap("Canvas_Start_Honor/ExitWithRecommendedGame/Panel/Back"));
      h.Seconds(1);
      EXPECT_FALSE(ExitWithRecommendedGame::Instance()->isShowing());
      break;
    }
    case Exit::Overseas: {
      ASSERT_TRUE(ExitWithRecommendedGame_HonorOverseas::Instance()->isShowing());
      h.Seconds(1);
      ASSERT_TRUE(h.Tap("Canvas_Start_Honor_overseas/ExitWithRecommendedGame_HonorOverseas/Panel/Back"));
      h.Seconds(1);
      EXPECT_FALSE(ExitWithRecommendedGame_HonorOverseas::Instance()->isShowing());
      break;
    }
  }
  EXPECT_FALSE(Device::QuitRequested());

  // A later start over the same store: no consent page, and the run's unlocks are gone.
  h.Restart();
  NetSettings::Get().appListServer = server.BaseUrl();
  NetSettings::Get().adApiServer = server.BaseUrl();
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(r.fields)));
  h.Seconds(1);
  EXPECT_FALSE(Shown(h, "PrivacyCanvas/PrivacyPolicyView/Page"));
  h.Seconds(3);
  ASSERT_TRUE(MyADManager::Instance());
  EXPECT_TRUE(RewardBtn::usedKeyList.empty());
  // Nothing left in flight (requests run on the wall clock).
  const auto since = std::chrono::steady_clock::now();
  while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() - since < std::chrono::seconds(5)) {
    h.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_P(Editions, StartMoreGamesMapLevelUnlockVictoryAndExit) {
  Play(GetParam());
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << (h.Logs().ErrorCount() ? h.Logs().Errors().front() : "");
}

// With hostile replies the run still completes and no hostile link reaches the plug-in, tiles
// tapped included.
TEST_P(HostileEditions, TheRunCompletesAndNoHostileLinkLeaves) {
  ScriptHostileServer();
  Play(GetParam());
  for (auto* tile : FindComponents<RecommendedGameDisplayItem>(true)) tile->Click();
  h.Seconds(1);
  EXPECT_FALSE(HostileLinkReachedThePlugin());
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileEditions,
                         ::testing::Values(Row{"Honor", R"({"aDType": "Honor"})", Exit::Domestic},
                                           Row{"HonorHaiWai", R"({"aDType": "HonorHaiWai"})", Exit::Overseas}),
                         [](const ::testing::TestParamInfo<Row>& p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Matrix, Editions,
    ::testing::Values(Row{"GoogleTavelock", R"({"aDType": "Google", "companyType": "Tavelock"})", Exit::Overseas},
                      Row{"GoogleBrisonel", R"({"aDType": "Google", "companyType": "Brisonel"})", Exit::Overseas},
                      Row{"GoogleQuorrin", R"({"aDType": "Google", "companyType": "Quorrin"})", Exit::Overseas},
                      Row{"HonorHaiWai0", R"({"aDType": "HonorHaiWai", "HaiWaiInterADShowType": 0})", Exit::Overseas},
                      Row{"HonorHaiWai1", R"({"aDType": "HonorHaiWai", "HaiWaiInterADShowType": 1})", Exit::Overseas},
                      Row{"TencentBrisonel", R"({"aDType": "Tencent", "companyType": "Brisonel"})", Exit::FirstCommon},
                      Row{"AllAll", R"({"aDType": "All", "companyType": "all"})", Exit::FirstCommon},
                      Row{"Honor", R"({"aDType": "Honor"})", Exit::Domestic},
                      Row{"OppoGame", R"({"aDType": "Oppo", "isOppoGame": true})", Exit::PluginExitGame},
                      Row{"OppoNoGame", R"({"aDType": "Oppo", "isOppoGame": false})", Exit::Domestic},
                      Row{"VivoJuHe", R"({"aDType": "Vivo", "isVivoJuHe": true})", Exit::Domestic},
                      Row{"VivoStore", R"({"aDType": "Vivo", "isVivoJuHe": false})", Exit::VivoStore}),
    [](const ::testing::TestParamInfo<Row>& p) { return std::string(p.param.name); });

// Frames of the shell's pieces as a child and a parent see them, saved for a look beside the test
// (shell3-*.png): both lists, both exit dialogs, the animated buttons, the language panel, the
// rate-us prompt and a video lock.
TEST_F(HostileEditions, ShotsOfTheShell) {
  for (const char* edition : {"Honor", "HonorHaiWai"}) {
    const bool overseas = std::string(edition) == "HonorHaiWai";
    const std::string tag = overseas ? "overseas" : "domestic";
    h.Restart();
    NetSettings::Get().appListServer = server.BaseUrl();
    NetSettings::Get().adApiServer = server.BaseUrl();
    StoreParameters(overseas);
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("Start", StartScene((std::string(R"({"aDType": ")") + edition + "\"}").c_str())));
    h.Seconds(1);
    PassConsent(h);
    h.Seconds(3);
    if (DHInterAD* ad = DHInterAD::Instance(); ad && ad->IsShowing()) {
      ASSERT_TRUE(h.Tap("Canvas_Start_Honor_overseas/DHInterAD/Card/Close"));
      h.Seconds(1);
    }
    EXPECT_TRUE(h.SaveFrame("shell3-start-" + tag + ".png"));
    ASSERT_TRUE(h.Tap("ShellButtons/MoreGameBtn"));
    h.Seconds(2);
    EXPECT_TRUE(h.SaveFrame("shell3-list-" + tag + ".png"));
    SceneObject* list = OpenList(h);
    ASSERT_TRUE(list);
    ASSERT_TRUE(h.Tap(list->GetTransform()->Parent()->Parent()->GetObject()->Name() + "/MoreGameViewSlot/" + list->Name() +
                      "/Panel/Back"));
    h.Seconds(1.5);
    SceneObject::Create("Back")->AddComponent<BackBtnAction>();
    h.Frame();
    h.KeyPress(KeyCode::Escape);
    h.Seconds(1.5);
    EXPECT_TRUE(h.SaveFrame("shell3-exit-" + tag + ".png"));
    if (overseas) continue;
    if (auto* d = ExitWithRecommendedGame::Instance()) d->Hide();
    h.Seconds(1);
    ASSERT_TRUE(h.Tap("ShellButtons/MyLanguageSelectPack/LanguageBtn"));
    h.Seconds(0.5);
    EXPECT_TRUE(h.SaveFrame("shell3-language.png"));
    ASSERT_TRUE(h.Tap("ShellButtons/MyLanguageSelectPack/LanguageView/Close"));
    KeyValueStore::SetInt("MapLoadTime", 3);
    ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
    ASSERT_TRUE(ToScene("Map"));
    h.Seconds(1.5);
    EXPECT_TRUE(h.SaveFrame("shell3-rateus.png"));
    ASSERT_TRUE(h.Tap("ShellButtons/RateUs/Card/Cancel"));
    h.Seconds(1);
    ASSERT_TRUE(h.Tap("Canvas/MapZoom/Scroll/Content/1"));
    ASSERT_TRUE(ToScene("Level2"));
    h.Seconds(1.2);
    ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
    h.Seconds(5.2);
    MyADManager::Instance()->RewardSuccess("");
    RewardBtn::RefreshAll();
    h.Frame();
    EXPECT_TRUE(h.SaveFrame("shell3-reward.png"));
  }
}

// The language panel from Start: English stored, the plug-in told, the start scene restarted.
TEST_F(HostileEditions, LanguageSwitchRestartsTheStartScene) {
  StoreParameters(false);
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Honor"})")));
  h.Seconds(1);
  PassConsent(h);
  h.Seconds(3);
  ASSERT_TRUE(h.Tap("ShellButtons/MyLanguageSelectPack/LanguageBtn"));
  h.Seconds(0.5);
  SceneObject* before = h.Find("ShellButtons");
  DesktopPlugin::Get().ClearCalls();
  ASSERT_TRUE(h.Tap("ShellButtons/MyLanguageSelectPack/LanguageView/English"));
  EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage", -1), 0);
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("ChangeLanguage_en"), 1);
  ASSERT_TRUE(FramesUntil(h, [] { return Loading(); }, 5));
  ASSERT_TRUE(ToScene("Start"));
  EXPECT_NE(h.Find("ShellButtons"), before);
  EXPECT_FALSE(Shown(h, "ShellButtons/MyLanguageSelectPack/LanguageView"));
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << (h.Logs().ErrorCount() ? h.Logs().Errors().front() : "");
}
