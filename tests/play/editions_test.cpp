#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/net/NetSettings.h"
#include "engine/time/Random.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "engine/store/KeyValueStore.h"
#include "src/scenes/BackBtnAction.h"
#include "src/publishing/DHInterAD.h"
#include "src/publishing/ExitWithRecommendedGame.h"
#include "src/publishing/ExitWithRecommendedGame_HonorOverseas.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RecommendedGameDisplayItem.h"
#include "src/dressup/RewardBtn.h"
#include "tests/play/PlaySupport.h"
#include "tests/support/SettleReplies.h"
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

// The more-games list open in either start canvas's slot, if any.
SceneObject* OpenList(PlayHarness& h) {
  for (const char* slot : {"Canvas_Start_Honor/MoreGameViewSlot", "Canvas_Start_Honor_overseas/MoreGameViewSlot"}) {
    SceneObject* s = h.FindAny(slot);
    if (s && s->GetTransform()->ChildCount() > 0) return s->GetTransform()->GetChild(0)->GetObject();
  }
  return nullptr;
}

// The plug-in calls and server requests of a run, phase by phase, in a form that reads like the
// fixture files: "call Method(argument)" and "send METHOD target field=value ...". Addresses of
// the fake server read "{server}"; the device id the shell makes once reads "{mac_ip}".
class Transcript {
 public:
  Transcript(fakestudio::FakeStudioServer& server) : server_(server) {}
  // Takes in what happened since the last drain: the plug-in calls in order, then the requests
  // the server saw, sorted (requests sent in one frame, a list with its report or an advert with
  // the app list, reach the server in any order). The test drains between settled frames, so
  // calls and requests of different frames keep their order. Pictures are left out: which ones
  // are fetched follows the tiles' random picks and what the cache already holds (their order and
  // failures are the lists' own tests).
  void Drain() {
    const auto& calls = DesktopPlugin::Get().Calls();
    for (; pluginSeen_ < calls.size(); ++pluginSeen_) {
      const auto& c = calls[pluginSeen_];
      phase_.push_back("call " + c.method + (c.argument ? "(" + Clean(*c.argument) + ")" : ""));
    }
    const auto requests = server_.Requests();
    std::vector<std::string> sent;
    for (; serverSeen_ < requests.size(); ++serverSeen_) {
      const auto& r = requests[serverSeen_];
      if (r.method == "GET" && r.path.rfind("/img/", 0) == 0) continue;
      std::string line = "send " + r.method + " " + Clean(r.Target());
      for (auto& [k, v] : r.form) line += " " + k + "=" + (k == "mac_ip" && !v.empty() ? MacIp(v) : Clean(v));
      sent.push_back(line);
    }
    std::sort(sent.begin(), sent.end());
    phase_.insert(phase_.end(), sent.begin(), sent.end());
  }
  // Closes the phase that ran since the last mark.
  void Mark(const std::string& phase) {
    Drain();
    lines_.push_back("== " + phase);
    lines_.insert(lines_.end(), phase_.begin(), phase_.end());
    phase_.clear();
  }
  // A new engine (a later start) records its plug-in calls from zero.
  void EngineRestarted() { pluginSeen_ = 0; }
  const std::vector<std::string>& Lines() const { return lines_; }
  // Lines that differ within a run: one device id throughout.
  bool MacIpSteady() const { return macIps_ <= 1; }

 private:
  std::string Clean(std::string s) const {
    const std::string base = server_.BaseUrl();
    for (size_t at; (at = s.find(base)) != std::string::npos;) s.replace(at, base.size(), "{server}");
    return s;
  }
  std::string MacIp(const std::string& v) {
    if (v != macIp_) {
      macIp_ = v;
      ++macIps_;
    }
    return "{mac_ip}";
  }
  fakestudio::FakeStudioServer& server_;
  std::vector<std::string> lines_, phase_;
  size_t pluginSeen_ = 0, serverSeen_ = 0;
  std::string macIp_;
  int macIps_ = 0;
};

// The fixture of a row: its lines without comments ("#") and blank lines.
std::vector<std::string> ReadFixture(const std::string& path, bool* found) {
  std::ifstream in(path);
  *found = static_cast<bool>(in);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    out.push_back(line);
  }
  return out;
}

// Empty when they agree; else the first differing line with a little context on both sides.
std::string FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& got) {
  size_t i = 0;
  while (i < expected.size() && i < got.size() && expected[i] == got[i]) ++i;
  if (i == expected.size() && i == got.size()) return "";
  std::ostringstream o;
  o << "first difference at line " << i + 1 << " (of " << expected.size() << " expected, " << got.size() << " got)\n";
  std::string phase;
  for (size_t k = 0; k < i && k < got.size(); ++k)
    if (got[k].rfind("== ", 0) == 0) phase = got[k];
  if (!phase.empty()) o << "  in phase " << phase.substr(3) << "\n";
  o << "  expected: " << (i < expected.size() ? expected[i] : "(end)") << "\n";
  o << "  got:      " << (i < got.size() ? got[i] : "(end)") << "\n";
  o << "  got from there:\n";
  for (size_t k = i; k < got.size() && k < i + 8; ++k) o << "    " << got[k] << "\n";
  o << "  expected from there:\n";
  for (size_t k = i; k < expected.size() && k < i + 8; ++k) o << "    " << expected[k] << "\n";
  return o.str();
}

class Editions : public ::testing::TestWithParam<Row> {
 protected:
  // Settled runs: before every frame the fake server's replies are in, as if it answered at once,
  // so the run's order of events, and its random picks, no longer follow the wall clock; then the
  // frame's calls and requests go into the transcript. A hanging reply stays in flight and meets
  // the frame loop.
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    PointAtServer();
    Random::Seed(5);
    testsupport::SettleBeforeEachFrame(h, server, [this] { transcript.Drain(); });
  }
  // Per engine: again after a restart.
  void PointAtServer() {
    NetSettings::Get().appListServer = server.BaseUrl();
    NetSettings::Get().adApiServer = server.BaseUrl();
    NetSettings::Get().connectTimeoutSeconds = testsupport::kPatientSeconds;
    NetSettings::Get().requestTimeoutSeconds = testsupport::kPatientSeconds;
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
    // The studio's advert: a real picture, so it shows and its picture is tapped, with a hostile
    // app; the store-code report hangs (through the run: no time limit ends it) and the AdvertSuccess
    // report fails.
    fakestudio::Advert advert;
    advert.landscape = advert.portrait = server.BaseUrl() + "/img/landscape.png";
    advert.bag = "javascript:alert(1)";
    advert.iosId = "2";
    advert.advertId = "666";
    server.Script("POST", "/v1/api/advert", fakestudio::Reply::Json(fakestudio::AdvertBody("200", advert)));
    server.Script("POST", "/v1/api/checkCode", fakestudio::Reply::Hang());
    server.Script("POST", "/v1/api/AdvertSuccess", fakestudio::Reply::Status(500));
    tapAdvert = true;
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
  Transcript transcript{server};
  bool tapAdvert = false;  // the parent taps the studio's advert before closing it
};

class HostileEditions : public Editions {};

}  // namespace

void Editions::Play(const Row& r) {
  StoreParameters(r.exit == Exit::Overseas);
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(r.fields)));
  h.Seconds(1);
  PassConsent(h);
  h.Seconds(3);
  MyADManager* m = MyADManager::Instance();
  ASSERT_TRUE(m);

  // The studio's own interstitial of the overseas Honor edition may come up: the parent closes it.
  auto closeStudioInterstitial = [&] {
    if (DHInterAD* ad = DHInterAD::Instance(); ad && ad->IsShowing()) {
      h.Seconds(1);
      if (tapAdvert) {
        EXPECT_TRUE(h.Tap("Canvas_Start_Honor_overseas/DHInterAD/Card/Picture"));
        h.Seconds(0.5);
      }
      EXPECT_TRUE(h.Tap("Canvas_Start_Honor_overseas/DHInterAD/Card/Close"));
      h.Seconds(1);
    }
  };
  closeStudioInterstitial();
  transcript.Mark("start, fresh store");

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
  transcript.Mark("more games and back");

  // The map, and the level of its second button.
  ASSERT_TRUE(h.Tap("Canvas/StartBtn"));
  ASSERT_TRUE(ToScene("Map"));
  h.Seconds(1.2);
  transcript.Mark("map");
  ASSERT_TRUE(h.Tap("Canvas/MapZoom/Scroll/Content/1"));
  ASSERT_TRUE(ToScene("Level2"));
  h.Seconds(1.2);
  closeStudioInterstitial();
  transcript.Mark("level");

  // The level's slide show skipped, one video unlock, then the level to its victory view and the map.
  ASSERT_TRUE(FramesUntil(h, [&] { return Shown(h, "Canvas/Projector/Skip"); }, 3));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/Projector/Skip"));
  h.Seconds(5.2);
  closeStudioInterstitial();
  // The sticker and its type mate open.
  m = MyADManager::Instance();
  // The editions that never started the plug-in's ad networks in this run (the overseas ones whose
  // consent came after start-up) get their video ready from the plug-in now.
  if (!m->IsRewardStandBY) {
    DesktopPlugin::Get().Send({"RewardSuccess", ""});
    h.Frames(2);
  }
  auto* sticker = h.Find("Canvas/ShellPack/Sticker1")->GetComponent<RewardBtn>();
  ASSERT_TRUE(sticker);
  ASSERT_TRUE(sticker->btnEntity) << "no lock on the sticker";
  ASSERT_TRUE(h.Tap("Canvas/ShellPack/Sticker1/RewardAdBtnPrefab"));
  h.Seconds(2);
  EXPECT_TRUE(sticker->isFinish);
  EXPECT_FALSE(h.Find("Canvas/ShellPack/Sticker2")->GetComponent<RewardBtn>()->btnEntity);
  h.KeyPress(KeyCode::Escape);  // the level's back key leads nowhere
  EXPECT_FALSE(ExitWithRecommendedGame::Instance() && ExitWithRecommendedGame::Instance()->isShowing());
  transcript.Mark("slide show skipped, one video unlock");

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
  transcript.Mark("level to its victory, the map");

  // The back key's exit, and back.
  auto calls = [](const char* method) { return DesktopPlugin::Get().CountCalls(method); };
  const int exitGame = calls("ExitGame"), vivoExit = calls("onVivoExitDialog"), common = calls("ShowCommon"),
            showExit = calls("ShowExit");
  h.KeyPress(KeyCode::Escape);
  h.Seconds(0.5);
  switch (r.exit) {
    case Exit::PluginExitGame:
      EXPECT_EQ(calls("ExitGame"), exitGame + 1);
      break;
    case Exit::VivoStore:
      EXPECT_EQ(calls("onVivoExitDialog"), vivoExit + 1);
      break;
    case Exit::FirstCommon:
      EXPECT_EQ(calls("ShowCommon"), common + 1);
      h.KeyPress(KeyCode::Escape);
      EXPECT_EQ(calls("ShowExit"), showExit + 1);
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
  transcript.Mark("back key's exit and back");

  // A later start over the same store: no consent page, and the run's unlocks are gone. The first
  // start's hanging report goes with its engine.
  server.Release();
  h.Restart();
  transcript.EngineRestarted();
  PointAtServer();
  StoreParameters(r.exit == Exit::Overseas);
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(r.fields)));
  h.Seconds(1);
  EXPECT_FALSE(Shown(h, "PrivacyCanvas/PrivacyPolicyView/Page"));
  h.Seconds(3);
  ASSERT_TRUE(MyADManager::Instance());
  EXPECT_TRUE(RewardBtn::usedKeyList().empty());
  // Nothing left in flight but a report the server holds.
  EXPECT_TRUE(testsupport::SettleReplies(server));
  EXPECT_EQ(Http::PendingCount(), static_cast<size_t>(server.Hanging()));
  EXPECT_EQ(DesktopPlugin::Get().PendingAnswers(), 0u);
  transcript.Mark("later start");
  EXPECT_TRUE(transcript.MacIpSteady()) << "the device id changed within the run";
}

// The calls and requests of the run match the row's file, written and checked by hand: a
// mismatch is a fault in the code or in the file, never mended by rewriting the file from a run.
TEST_P(Editions, StartMoreGamesMapLevelUnlockVictoryAndExit) {
  Play(GetParam());
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << (h.Logs().ErrorCount() ? h.Logs().Errors().front() : "");
  const std::string file =
      std::string(PLAYBOX_TEST_FIXTURES) + "/publishing/editions/" + GetParam().name + ".txt";
  bool found = false;
  const auto expected = ReadFixture(file, &found);
  if (!found) {
    std::string all;
    for (auto& l : transcript.Lines()) all += l + "\n";
    FAIL() << "no fixture " << file << "; the run sent:\n" << all;
  }
  const std::string diff = FirstDifference(expected, transcript.Lines());
  EXPECT_TRUE(diff.empty()) << file << ": " << diff;
}

// With hostile replies the run still completes and no hostile link reaches the plug-in, tiles
// tapped included.
TEST_P(HostileEditions, TheRunCompletesAndNoHostileLinkLeaves) {
  ScriptHostileServer();
  Play(GetParam());
  for (auto* tile : FindComponents<RecommendedGameDisplayItem>(true)) tile->Click();
  h.Seconds(1);
  EXPECT_FALSE(HostileLinkReachedThePlugin());
  // The studio's advert came up with its hostile app and was tapped: reported, not opened.
  if (GetParam().exit == Exit::Overseas) {
    EXPECT_FALSE(server.RequestsTo("/v1/api/Click").empty());
  }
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
    PointAtServer();
    StoreParameters(overseas);
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(std::string(R"({"aDType": ")") + edition + "\"}")));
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
  ASSERT_TRUE(h.LoadSceneText("Start", StartSceneWith(R"({"aDType": "Honor"})")));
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
