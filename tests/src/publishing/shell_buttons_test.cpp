/*
 * Plays the shell's dialogs and buttons in a test harness, with a scripted web server behind them
 * and a desktop plug-in that records its calls. Most tests go through Start, which restarts the
 * run, loads a scene for one edition, makes the three dialogs, waits for start-up traffic to
 * settle and then empties both records. Server replies are therefore scripted after Start, and
 * what is counted later comes from the test's own presses. Table tests repeat this for each row,
 * so each row begins in a freshly loaded scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MyAppLanguage.h"
#include "src/scenes/BackBtnAction.h"
#include "src/publishing/Canvas_Start_Honor.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/ExitWithRecommendedGame.h"
#include "src/publishing/ExitWithRecommendedGame_HonorOverseas.h"
#include "src/publishing/GameOverWithRecommendedGame.h"
#include "src/core/MyLanguageEvent.h"
#include "src/publishing/MoreGameBtn.h"
#include "src/scenes/MyChangeLanguageButton.h"
#include "src/publishing/MoreGameBtnAnim.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RateUsCtrl.h"
#include "src/scenes/GameSceneRunManager.h"
#include "tests/src/publishing/ShellNet.h"

using namespace shellnet;
using fakestudio::Reply;

namespace {

// Numbers the apps from 1 and builds each address from that number, so a tile's text tells which
// entry filled it. ListApps(2, base) gives "App 1" with base/img/d1.png and "App 2" with
// base/img/d2.png.
std::vector<fakestudio::ListApp> ListApps(int n, const std::string& base) {
  std::vector<fakestudio::ListApp> out;
  for (int i = 1; i <= n; ++i)
    out.push_back({"App " + std::to_string(i), base + "/img/d" + std::to_string(i) + ".png",
                   "https://store.example/details?id=com.studio.d" + std::to_string(i), "0"});
  return out;
}

// Reads the text of each tile in tile order, whether or not the tile is visible, so a tile that no
// reply filled still adds its old text.
std::vector<std::string> Names(const std::vector<Ref<RecommendedGameDisplayItem>>& tiles) {
  std::vector<std::string> out;
  for (auto& t : tiles) out.push_back(t->txt->GetText());
  return out;
}

// The plug-in calls among those named, in order.
std::vector<std::string> CallsAmong(std::initializer_list<const char*> names) {
  // The outer loop runs over the record, so the result follows the order of the calls and keeps
  // repeats. The order of names has no effect, but a name given twice would add its calls twice.
  std::vector<std::string> out;
  for (auto& c : engine::DesktopPlugin::Get().Calls())
    for (const char* n : names)
      if (c.method == n) out.push_back(c.method);
  return out;
}

class ShellButtons : public ShellNetTest {
 protected:
  // A start scene of the edition with the dialogs made from their templates under the canvases.
  void Start(const std::string& managerFields) {
    h->Restart();
    PointAtServer();
    ASSERT_TRUE(h->LoadSceneText("Start", CanvasesScene(managerFields)));
    h->Frame();
    // The canvases must exist before this, because each template is made as a child of one found
    // by name. The parent also fixes the path used for taps, such as
    // Canvas_Start_Honor/ExitWithRecommendedGame/Panel/Exit.
    for (const char* d : {"GameOverWithRecommendedGame", "ExitWithRecommendedGame"})
      GameObjectTools::CreateEntity(std::string("publishing/") + d, h->FindAny("Canvas_Start_Honor")->GetTransform());
    GameObjectTools::CreateEntity("publishing/ExitWithRecommendedGame_HonorOverseas",
                                  h->FindAny("Canvas_Start_Honor_overseas")->GetTransform());
    h->Frames(2);
    m = MyADManager::Instance();
    ASSERT_TRUE(m);
    ASSERT_TRUE(Settle());
    // Start-up sends requests and plug-in calls of its own. Clearing only after Settle keeps late
    // ones out of the exact counts the tests make.
    server.ClearRecord();
    engine::DesktopPlugin::Get().ClearCalls();
  }
  MyADManager* m = nullptr;
};

}  // namespace

// The domestic exit dialog shows at once, asks the edition's path and fills tiles when the reply
// is in; two apps fill two tiles, the third keeps what it had; banners are refused while it is up.
TEST_F(ShellButtons, DomesticExitDialog) {
  for (const char* edition : {"Honor", "Oppo"}) {
    SCOPED_TRACE(edition);
    Start(std::string(R"({"aDType": ")") + edition + R"(", "isOppoGame": false})");
    // Only the Oppo edition adds a source to the query: Honor must ask /port/api/appList?type=1
    // and Oppo /port/api/appList?type=1&source_id=3.
    const std::string path = std::string("/port/api/appList?type=1") + (std::string(edition) == "Oppo" ? "&source_id=3" : "");
    server.Script("GET", path, Reply::Json(fakestudio::AppListBody("\"success\"", ListApps(2, server.BaseUrl()))));
    auto* d = ExitWithRecommendedGame::Instance();
    ASSERT_TRUE(d);
    // Marks the third tile. The reply holds only two apps, so the text is still there at the end
    // if the fill stops at the list's length.
    d->displayItems[2]->txt->SetText("before");
    SceneObject::Create("Back")->AddComponent<BackBtnAction>();
    h->Frame();
    h->KeyPress(KeyCode::Escape);
    EXPECT_TRUE(d->isShowing());
    EXPECT_FALSE(Canvas_Start_Honor::Instance()->IsCanShowBanner());
    ASSERT_TRUE(Settle());
    std::vector<std::string> targets;
    for (auto& r : server.Requests())
      if (r.path == "/port/api/appList") targets.push_back(r.Target());
    EXPECT_EQ(targets, std::vector<std::string>{path});
    auto names = Names(d->displayItems);
    // Either app may land in either of the first two tiles, so only those two are sorted. The
    // third stays in place, which proves that "before" is still in that tile.
    std::sort(names.begin(), names.begin() + 2);
    EXPECT_EQ(names, (std::vector<std::string>{"App 1", "App 2", "before"}));
    ASSERT_TRUE(h->Tap("Canvas_Start_Honor/ExitWithRecommendedGame/Panel/Exit"));
    EXPECT_TRUE(Device::QuitRequested());
  }
}

// A hung server never holds the frame: the dialog is up at once and frames go on while the server
// holds the list; a frame that waited for it would find it ended.
TEST_F(ShellButtons, HungServerDoesNotHoldTheDialog) {
  Start(R"({"aDType": "Honor"})");
  server.Script("GET", "/port/api/appList?type=1", Reply::Hang());
  auto* d = GameOverWithRecommendedGame::Instance();
  ASSERT_TRUE(d);
  ShellPeers::ShowRecommendedGames();
  EXPECT_TRUE(d->isShowing());
  // Waits until the server really holds the request; otherwise the frames below could pass before
  // it was sent and prove nothing.
  ASSERT_TRUE(Until([&] { return server.Hanging() == 1; }));
  h->Frames(3);
  EXPECT_EQ(engine::Http::PendingCount(), 1u);  // still held, and the frames went on
  EXPECT_TRUE(d->isShowing());
  EXPECT_FALSE(Canvas_Start_Honor::Instance()->IsCanShowBanner());
  // The dialog is closed while its request is still open, so the release lets the request end with
  // no dialog showing. Without the release it would stay pending and Settle could not finish.
  d->Hide();
  h->Seconds(1);
  server.Release();
  EXPECT_TRUE(Settle());
}

namespace {

// A dialog made while one of its class lives leaves that one the Instance; once it is gone the class
// has none until the next dialog is made.
template <class Dialog>
void ExpectInstanceKeptUntilGone(engine::PlayHarness& h, const std::string& name, const char* canvas) {
  // Expects one live dialog of the class, as Start leaves it. A frame follows each making and the
  // destruction, so the change has taken effect before Instance is read.
  SCOPED_TRACE(name);
  auto make = [&] { GameObjectTools::CreateEntity("publishing/" + name, h.FindAny(canvas)->GetTransform()); };
  Dialog* first = Dialog::Instance();
  ASSERT_TRUE(first);
  // The id is copied while the object lives, because first must not be followed once it is
  // destroyed. Ids also tell objects apart where a new dialog might reuse the old address.
  const uint64_t firstId = first->InstanceId();
  make();
  h.Frame();
  ASSERT_TRUE(Dialog::Instance());
  EXPECT_EQ(Dialog::Instance()->InstanceId(), firstId);
  Destroy(first->GetObject());
  h.Frame();
  EXPECT_EQ(Dialog::Instance(), nullptr) << "a destroyed dialog counts as none, and the second made does not step in";
  make();
  h.Frame();
  ASSERT_TRUE(Dialog::Instance());
  EXPECT_NE(Dialog::Instance()->InstanceId(), firstId);
}

}  // namespace

TEST_F(ShellButtons, EachDialogClassKeepsItsFirstLiveInstance) {
  Start(R"({"aDType": "Honor"})");
  ExpectInstanceKeptUntilGone<GameOverWithRecommendedGame>(*h, "GameOverWithRecommendedGame", "Canvas_Start_Honor");
  ExpectInstanceKeptUntilGone<ExitWithRecommendedGame>(*h, "ExitWithRecommendedGame", "Canvas_Start_Honor");
  ExpectInstanceKeptUntilGone<ExitWithRecommendedGame_HonorOverseas>(*h, "ExitWithRecommendedGame_HonorOverseas",
                                                                     "Canvas_Start_Honor_overseas");
}

// The overseas dialog draws anew at each opening; a more-games press that opens nothing leaves its row.
TEST_F(ShellButtons, OverseasExitDialog) {
  Start(R"({"aDType": "HonorHaiWai"})");
  server.Script("POST", "/v1/api/appList", Reply::Json(fakestudio::AdAppListBody("200", 12, server.BaseUrl())));
  SceneObject::Create("Back")->AddComponent<BackBtnAction>();
  h->Seconds(1.1);
  // Fetches the list and waits for all 12 entries before the first opening, so every draw below
  // has the same full list to pick from.
  Canvas_Start_Honor_overseas::Instance()->GetAppList();
  ASSERT_TRUE(Until([] { return Canvas_Start_Honor_overseas::Instance()->appInfos.size() == 12; }));
  auto* d = ExitWithRecommendedGame_HonorOverseas::Instance();
  ASSERT_TRUE(d);
  // A set keeps each different row of names once. Four equal draws would leave one entry and fail
  // the check for more than one; two different rows are enough, so a chance repeat does no harm.
  std::set<std::vector<std::string>> draws;
  for (int i = 0; i < 4; ++i) {
    h->KeyPress(KeyCode::Escape);
    EXPECT_TRUE(d->isShowing());
    EXPECT_FALSE(Canvas_Start_Honor_overseas::Instance()->IsCanShowBanner());
    draws.insert(Names(d->displayItems));
    d->Hide();
    h->Seconds(1);
  }
  EXPECT_GT(draws.size(), 1u);
  // This scene gives the canvas no slot: the press opens nothing, and the row stays whole (the shipped
  // start scene's list and row: tests/play/shell_start_map_test.cpp).
  h->KeyPress(KeyCode::Escape);
  h->Seconds(1);
  ASSERT_TRUE(h->Tap("Canvas_Start_Honor_overseas/ExitWithRecommendedGame_HonorOverseas/Panel/MoreGame2"));
  EXPECT_TRUE(d->moreGameBtn2->GetObject()->ActiveSelf());
  EXPECT_TRUE(d->moreGameBtn->GetObject()->ActiveSelf());
  EXPECT_TRUE(d->exitBtn->GetObject()->ActiveSelf());
}

// The back key by edition.
TEST_F(ShellButtons, BackKeyByEdition) {
  // An empty call means that the row checks only the two dialogs. The isOppoGame and isVivoJuHe
  // flags split one edition into two outcomes: the plug-in handles the exit, or the domestic
  // dialog does.
  struct Row {
    const char* fields;
    const char* call;    // plug-in call expected, or ""
    bool domesticDialog;
    bool overseasDialog;
  };
  const std::vector<Row> rows = {
      {R"({"aDType": "Oppo", "isOppoGame": true})", "ExitGame", false, false},
      {R"({"aDType": "Oppo", "isOppoGame": false})", "", true, false},
      {R"({"aDType": "Vivo", "isVivoJuHe": false})", "onVivoExitDialog", false, false},
      {R"({"aDType": "Vivo", "isVivoJuHe": true})", "", true, false},
      {R"({"aDType": "Honor"})", "", true, false},
      {R"({"aDType": "Google"})", "", false, true},
      {R"({"aDType": "HonorHaiWai"})", "", false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.fields);
    Start(r.fields);
    SceneObject::Create("Back")->AddComponent<BackBtnAction>();
    h->Frame();
    // Cleared ahead of both presses, so a plug-in exit asked for by the paused press would bring
    // the count to 2 and fail the row.
    engine::DesktopPlugin::Get().ClearCalls();
    // The scale is near zero rather than zero, and the back key must already treat it as paused.
    Clock::SetTimeScale(0.001f);
    h->KeyPress(KeyCode::Escape);  // a paused game offers no exit
    EXPECT_FALSE(ExitWithRecommendedGame::Instance()->isShowing());
    Clock::SetTimeScale(1);
    h->KeyPress(KeyCode::Escape);
    if (*r.call) {
      EXPECT_EQ(engine::DesktopPlugin::Get().CountCalls(r.call), 1);
    }
    EXPECT_EQ(ExitWithRecommendedGame::Instance()->isShowing(), r.domesticDialog);
    EXPECT_EQ(ExitWithRecommendedGame_HonorOverseas::Instance()->isShowing(), r.overseasDialog);
  }
  // Tencent: the first press of the run asks for the plug-in's prompt, every later one its exit.
  Start(R"({"aDType": "Tencent", "companyType": "Brisonel"})");
  // The flag is shared and reached through a reference, so the test sets it to make the next press
  // the first one of the run. Three presses then give ShowCommon, ShowExit, ShowExit.
  GameSceneRunManager::IsFirstClickExitBtn() = true;
  auto* back = SceneObject::Create("Back")->AddComponent<BackBtnAction>();
  h->Frame();
  engine::DesktopPlugin::Get().ClearCalls();
  for (int i = 0; i < 3; ++i) h->KeyPress(KeyCode::Escape);
  EXPECT_EQ(CallsAmong({"ShowCommon", "ShowExit"}), (std::vector<std::string>{"ShowCommon", "ShowExit", "ShowExit"}));
  back->backActionType = BackActionType::BackToMap;
  engine::DesktopPlugin::Get().ClearCalls();
  h->KeyPress(KeyCode::Escape);
  EXPECT_TRUE(engine::DesktopPlugin::Get().Calls().empty());
}

// While a native ad is up the back key only closes it, and not in the Google edition.
TEST_F(ShellButtons, BackKeyWithNativeAdUp) {
  for (const char* edition : {"Honor", "Google"}) {
    SCOPED_TRACE(edition);
    Start(std::string(R"({"aDType": ")") + edition + R"("})");
    SceneObject::Create("Back")->AddComponent<BackBtnAction>();
    h->Frame();
    // Sets the flag directly, so no ad has to be loaded. Honor must send one closeNative and clear
    // it; Google must send none and leave it true.
    m->isNativeADShowing = true;
    engine::DesktopPlugin::Get().ClearCalls();
    h->KeyPress(KeyCode::Escape);
    const bool closes = std::string(edition) == "Honor";
    EXPECT_EQ(engine::DesktopPlugin::Get().CountCalls("closeNative"), closes ? 1 : 0);
    EXPECT_EQ(m->isNativeADShowing, !closes);
    EXPECT_FALSE(ExitWithRecommendedGame::Instance()->isShowing());
    EXPECT_FALSE(ExitWithRecommendedGame_HonorOverseas::Instance()->isShowing());
  }
}

// More-games buttons by edition and brand, through a real tap.
TEST_F(ShellButtons, MoreGameButtons) {
  struct Row {
    const char* fields;
    const char* url;   // opened link, or ""
    const char* call;  // plug-in call, or ""
  };
  // In the first three rows the link is a store search by publisher, where %3A is the encoded
  // colon after pub. The brand goes in as written, except that "all" is replaced by a fixed
  // publisher name. The last row opens no link.
  const std::vector<Row> rows = {
      {R"({"aDType": "Tencent", "companyType": "Brisonel"})", "market://search?q=pub%3ABrisonel&c=apps", ""},
      {R"({"aDType": "All", "companyType": "Tavelock"})", "market://search?q=pub%3ATavelock&c=apps", ""},
      {R"({"aDType": "All", "companyType": "all"})", "market://search?q=pub%3AQuorrin&c=apps", ""},
      {R"({"aDType": "Oppo", "isOppoGame": true})", "", "MoreGameBtnClick"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.fields);
    Start(r.fields);
    SceneObject* b = h->FindAny("Canvas/Play");
    b->AddComponent<MoreGameBtn>();
    h->Frame();
    const size_t opened = Device::OpenedURLs().size();
    engine::DesktopPlugin::Get().ClearCalls();
    ASSERT_TRUE(h->Tap("Canvas/Play"));
    if (*r.url) {
      ASSERT_EQ(Device::OpenedURLs().size(), opened + 1);
      EXPECT_EQ(Device::OpenedURLs().back(), r.url);
    } else {
      EXPECT_EQ(Device::OpenedURLs().size(), opened);
    }
    if (*r.call) {
      EXPECT_EQ(engine::DesktopPlugin::Get().CountCalls(r.call), 1);
    }
  }
}

// The animated button: three tiles fill after the slide, then wobble 0, 1, 2, 0 a second apart; a
// second fill restarts the slide from the start positions.
TEST_F(ShellButtons, AnimatedButtonWobblesInTurn) {
  Start(R"({"aDType": "HonorHaiWai"})");
  SceneObject* b = GameObjectTools::CreateEntity("publishing/MoreGameBtnAnim", h->FindAny("Canvas")->GetTransform());
  ASSERT_TRUE(b);
  auto* anim = b->GetComponent<MoreGameBtnAnim>();
  ASSERT_TRUE(anim);
  h->Frame();
  nlohmann::json apps = nlohmann::json::array();
  for (int i = 1; i <= 3; ++i)
    apps.push_back({{"app_name", "O" + std::to_string(i)}, {"app_image", server.BaseUrl() + "/img/w" + std::to_string(i) + ".png"},
                    {"app_url", "https://store.example/w"}, {"tag_name", "1"}, {"app_bag", "com.w"}});
  anim->ShowItem(apps);
  h->Seconds(0.15);
  anim->ShowItem(apps);  // restarts: part 1 back at its start
  h->Frame();
  // One frame of the new slide has already run, so the part may be a little past its start; 60 is
  // the room left for that.
  EXPECT_LT(anim->moveItem1->Position().x, anim->startPos1->Position().x + 60);
  EXPECT_FALSE(anim->isPlaying);
  h->Seconds(1.0);
  ASSERT_TRUE(anim->isPlaying);
  // The starting index is not assumed: each pass notes the index and waits for it to change. If
  // the first noted is 1, the row must read 1, 2, 0, 1.
  std::vector<int> order;
  for (int s = 0; s < 4; ++s) {
    const int before = anim->RotateAnimIndex;
    ASSERT_TRUE(h->FramesUntil([&] { return anim->RotateAnimIndex != before; }, 2));
    order.push_back(before);
  }
  EXPECT_EQ(order, (std::vector<int>{order[0], (order[0] + 1) % 3, (order[0] + 2) % 3, order[0]}));
}

// The rate-us prompt shows on the 4th and 8th set-up and never after a commit.
TEST_F(ShellButtons, RateUsCounts) {
  Start(R"({"aDType": "Tencent"})");
  // Both counters are stored values, so they are removed to make the first load count as 1.
  KeyValueStore::DeleteKey("MapLoadTime");
  KeyValueStore::DeleteKey("RateUs1Time");
  std::vector<int> shown;
  for (int i = 1; i <= 9; ++i) {
    ASSERT_TRUE(h->LoadSceneText("Map", R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"Canvas": {}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}],
      "children": [{"id": 5, "name": "RateUs", "rect": {}, "components": [{"CanvasGroup": {}}, {"RateUsCtrl": {"comitBtn": {"ref": 6, "type": "Button"}}}],
        "children": [{"id": 6, "name": "Ok", "rect": {"position": [0, 280], "size": [200, 100]}, "components": [{"Image": {}}, {"Button": {}}]}]}]}]})"));
    h->Seconds(0.6);
    if (h->FindAny("Canvas/RateUs")->GetComponent<engine::CanvasGroup>()->Alpha() > 0.9f) shown.push_back(i);
    if (i == 8) {
      ASSERT_TRUE(h->Tap("Canvas/RateUs/Ok"));
      EXPECT_EQ(KeyValueStore::GetInt("RateUs1Time"), 1);
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{4, 8}));
  // The count stays at 8 although nine maps were loaded: after the commit at the eighth, set-ups
  // are no longer counted.
  EXPECT_EQ(KeyValueStore::GetInt("MapLoadTime"), 8);
}

namespace {
// Counts language broadcasts. It listens from the moment it is enabled, and other events of the
// same type add 0, because the comparison yields 1 only for "UpdateValue".
class LanguageProbe : public Component, public EventListener<MyLanguageEvent> {
 public:
  int updates = 0;
  void OnEnabled() override { EventBus::AddListener<MyLanguageEvent>(this); }
  void OnEvent(const MyLanguageEvent& e) override { updates += e.EventName == "UpdateValue"; }
};
}  // namespace

// A language button: the stored language, the plug-in's language call, the broadcast.
TEST_F(ShellButtons, LanguageButtons) {
  if (TypeRegistry::Get().FirstTime("tests.publishing.language"))
    TypeRegistry::Get().ComponentType<LanguageProbe>("LanguageProbe");
  struct Row {
    MyLanguageType type;
    MyAppLanguageType stored;
    const char* call;
  };
  for (const Row& r : {Row{MyLanguageType::English, MyAppLanguageType::English, "ChangeLanguage_en"},
                       Row{MyLanguageType::Chinese, MyAppLanguageType::Chinese, "ChangeLanguage_cn"}}) {
    SCOPED_TRACE(r.call);
    Start(R"({"aDType": "Honor"})");
    auto* probe = SceneObject::Create("Probe")->AddComponent<LanguageProbe>();
    h->FindAny("Canvas/Play")->AddComponent<MyChangeLanguageButton>()->languageType = r.type;
    h->Frame();
    engine::DesktopPlugin::Get().ClearCalls();
    ASSERT_TRUE(h->Tap("Canvas/Play"));
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage", -1), static_cast<int>(r.stored));
    EXPECT_EQ(engine::DesktopPlugin::Get().CountCalls(r.call), 1);
    EXPECT_EQ(probe->updates, 1);
  }
}

// The edition switches: exact edition for the first, edition or All and brand or all for the second.
TEST_F(ShellButtons, EditionSwitches) {
  struct Row {
    const char* fields;
    bool allAll, googleTavelock, onlyAll;
  };
  // The flags stand for A, B and C in order. The entry for B names no companyType, yet it comes on
  // for one Google brand and not the other, so leaving the brand out is not the same as "all". The
  // entry for C matches only the All edition, since its switch compares exactly.
  const std::vector<Row> rows = {{R"({"aDType": "Google", "companyType": "Tavelock"})", true, true, false},
                                 {R"({"aDType": "Google", "companyType": "Brisonel"})", true, false, false},
                                 {R"({"aDType": "Honor"})", true, false, false},
                                 {R"({"aDType": "All", "companyType": "all"})", true, false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.fields);
    h->Restart();
    PointAtServer();
    // The objects begin inactive, so one found active was turned on by a switch.
    ASSERT_TRUE(h->LoadSceneText("Start", std::string(R"({"objects": [
      {"id": 1, "name": "MyADManager", "components": [{"MyADManager": )") + r.fields + R"(}]},
      {"id": 2, "name": "A", "active": false}, {"id": 3, "name": "B", "active": false}, {"id": 4, "name": "C", "active": false},
      {"id": 5, "name": "Switch", "components": [
        {"EnableWithADTypeManager2": {"displayGOs": [{"ADType": "All", "companyType": "all", "enableGOList": [{"ref": 2}]},
                                                     {"ADType": "Google", "enableGOList": [{"ref": 3}]}]}},
        {"EnableWithADTypeManager": {"displayGOs": [{"ADType": "All", "enableGOList": [{"ref": 4}]}]}}]}]})"));
    h->Frames(2);
    EXPECT_EQ(h->FindAny("A")->ActiveSelf(), r.allAll);
    EXPECT_EQ(h->FindAny("B")->ActiveSelf(), r.googleTavelock);
    EXPECT_EQ(h->FindAny("C")->ActiveSelf(), r.onlyAll);
  }
}
