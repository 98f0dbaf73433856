/*
 * Checks what the manager asks of the plug-in while the game starts, edition by edition. A scene
 * is loaded with one manager set up from JSON fields, the harness runs frames, and the desktop
 * plug-in's record of calls and times is compared with a table. Consent is normally handed over
 * with the scene; tests that pass false to StartScene hold it back, and those that need it call
 * HonorInitEnd themselves. Plug-in settings and stored keys must be in place before the scene
 * loads, as start-up reads them early on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

#include "engine/device/Device.h"
#include "engine/device/PluginBridge.h"
#include "engine/input/InputDriver.h"
#include "engine/store/KeyValueStore.h"
#include "src/core/MyAppLanguage.h"
#include "src/publishing/LoadingAnim.h"
#include "src/publishing/MyADManager.h"
#include "tests/src/publishing/ShellScenes.h"

using namespace shelltest;

namespace {

struct Call {
  std::string method;
  double at;  // seconds after the scene loaded
};

struct StartCase {
  const char* name;
  const char* fields;
  std::vector<Call> first;
  std::vector<Call> later;  // empty: as on the first start
  bool asksAuthority;        // "权限获取" written on the first start
  int language;              // stored "MyAppLanguage"; -1: taken from the system
};

constexpr double F = 1.0 / 60.0;  // the first frame runs the scene start

// Every edition's start-up with the consent hand-over at scene start and the stand-in answering.
// At most one Init, one ADInitStart and one open-screen ad per run, whichever path asks first.
const std::vector<StartCase>& Cases() {
  // Times add up from the frame that starts each path. In the Oppo rows the permission dialog
  // opens at F and start-up goes on half a second later, so the ad steps at +0.2 and +0.3 fall on
  // F + 0.7 and F + 0.8. A later start skips the dialog and has them at F + 0.2 and F + 0.3.
  // "ChangeLanguage_*" stands for whichever language call fits the expected language.
  static const std::vector<StartCase> cases = {
      {"Google", R"({"aDType": "Google"})",
       {{"IsBannerReady", 0}, {"showOpen", F}, {"GetPara", F}, {"UMengStart", F}, {"ChangeLanguage_en", F},
        {"ShowBanner", F + 0.1}},
       {},
       false,
       0},
      {"HonorHaiWai", R"({"aDType": "HonorHaiWai"})",
       {{"GetCountry", 0}, {"IsBannerReady", 0}, {"showOpen", F}, {"GetPara", F}, {"GetAppList", F},
        {"UMengStart", F}, {"ChangeLanguage_en", F}},
       {},
       false,
       0},
      {"Tencent", R"({"aDType": "Tencent"})",
       {{"IsBannerReady", 0}, {"UMengStart", F}, {"ChangeLanguage_*", F}, {"showOpen", F + 0.3}},
       {},
       false,
       -1},
      {"All", R"({"aDType": "All"})",
       {{"IsBannerReady", 0}, {"UMengStart", F}, {"ChangeLanguage_*", F}, {"showOpen", F + 0.3}},
       {},
       false,
       -1},
      {"Honor", R"({"aDType": "Honor"})",
       {{"IsBannerReady", 0}, {"UMengStart", F}, {"ChangeLanguage_*", F}, {"GetPara", F + 0.2},
        {"GetAppList", F + 0.2}, {"showOpen", F + 0.3}},
       {},
       false,
       -1},
      {"Oppo game", R"({"aDType": "Oppo", "isOppoGame": true})",
       {{"IsBannerReady", 0}, {"showAuthority", F}, {"UMengStart", F + 0.5}, {"ChangeLanguage_*", F + 0.5},
        {"GetPara", F + 0.7}, {"GetAppList", F + 0.7}, {"showOpen", F + 0.8}},
       {{"IsBannerReady", 0}, {"UMengStart", F}, {"ChangeLanguage_*", F}, {"GetPara", F + 0.2},
        {"GetAppList", F + 0.2}, {"showOpen", F + 0.3}},
       true,
       -1},
      // Follows the other editions' path after its permission dialog, so it does start.
      {"Oppo store", R"({"aDType": "Oppo", "isOppoGame": false})",
       {{"IsBannerReady", 0}, {"showAuthority", F}, {"UMengStart", F + 0.5}, {"ChangeLanguage_*", F + 0.5},
        {"GetPara", F + 0.7}, {"GetAppList", F + 0.7}, {"showOpen", F + 0.8}},
       {{"IsBannerReady", 0}, {"UMengStart", F}, {"ChangeLanguage_*", F}, {"GetPara", F + 0.2},
        {"GetAppList", F + 0.2}, {"showOpen", F + 0.3}},
       true,
       -1},
      {"Vivo aggregated", R"({"aDType": "Vivo", "isVivoJuHe": true})",
       {{"IsBannerReady", 0}, {"UMengStart", F}, {"ChangeLanguage_*", F}, {"GetPara", F + 0.2},
        {"GetAppList", F + 0.2}, {"showOpen", F + 0.3}},
       {},
       false,
       -1},
      // The login answer starts the ads; the scheduled fallback half a second later adds nothing.
      {"Vivo store", R"({"aDType": "Vivo", "isVivoJuHe": false})",
       {{"IsBannerReady", 0}, {"initLogin", F}, {"UMengStart", 2 * F}, {"ChangeLanguage_*", 2 * F},
        {"GetPara", 2 * F + 0.2}, {"GetAppList", 2 * F + 0.2}, {"showOpen", 2 * F + 0.3}},
       {},
       false,
       -1},
  };
  return cases;
}

// Only 1 gives the Chinese call and every other value the English one, so it is meant for 0 and 1;
// for a stored value such as 7 the manager sends neither.
std::string Language(int stored) { return stored == 1 ? "ChangeLanguage_cn" : "ChangeLanguage_en"; }

int SystemLanguage() { return static_cast<int>(MyAppLanguage::FromSystemLanguage(Device::SystemLanguage())); }

void ExpectCalls(const std::vector<Call>& expected, int language, const std::string& what) {
  const auto& calls = DesktopPlugin::Get().Calls();
  // Compares the full record, so an extra or repeated call fails too. A wrong count ends the
  // function here, which keeps the index below within both lists.
  ASSERT_EQ(calls.size(), expected.size()) << what << ": " << ::testing::PrintToString(CallNames());
  for (size_t i = 0; i < expected.size(); ++i) {
    std::string method = expected[i].method == "ChangeLanguage_*" ? Language(language) : expected[i].method;
    EXPECT_EQ(calls[i].method, method) << what << " #" << i;
    // A delayed step runs on the first frame at or after it is due, so chained delays may land up
    // to two frames after the exact sum; never before it.
    EXPECT_GE(calls[i].time, expected[i].at - 1e-6) << what << " " << method;
    // With F at 1/60 s, a call due at F + 0.3 is about 0.317 s in and is accepted up to about
    // 0.358 s.
    EXPECT_LE(calls[i].time, expected[i].at + 2.5 * F) << what << " " << method;
  }
}

}  // namespace

TEST(StartUp, EveryEditionFirstAndLaterStart) {
  const int sys = SystemLanguage();
  for (const StartCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Harness h;
    const int language = c.language < 0 ? sys : c.language;
    ASSERT_TRUE(h.LoadSceneText("Start", StartScene(c.fields)));
    // Two seconds lie well past the latest step in the table, at F + 0.8, so a second start by a
    // fallback would also be in the record.
    h.Seconds(2);
    ExpectCalls(c.first, language, std::string(c.name) + " first start");
    EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage", -1), language);
    EXPECT_EQ(KeyValueStore::HasKey("权限获取"), c.asksAuthority);
    EXPECT_FALSE(KeyValueStore::HasKey("权限获取GetQuanXian"));
    EXPECT_FALSE(KeyValueStore::HasKey("ShowADTime"));
    EXPECT_FALSE(h.Logs().Contains("dropped")) << h.Logs().Dump();
    MyADManager* m = MyADManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isFirstStart);
    EXPECT_EQ(m->isPlaying, m->IsGuoNei());

    // The keys written by the first start must outlast the restart. Without them the Oppo cases
    // would ask for permission again and miss their later times.
    KeyValueStore::Save();
    h.Restart();
    ASSERT_TRUE(h.LoadSceneText("Start", StartScene(c.fields)));
    h.Seconds(2);
    ExpectCalls(c.later.empty() ? c.first : c.later, language, std::string(c.name) + " later start");
    EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage", -1), language);
  }
}

// The stand-in's answers reach the manager: readiness, banner height, country and app list.
TEST(StartUp, AnswersOfThePluginReachTheManager) {
  Harness h;
  DesktopPlugin::Get().settings.installedApps = {"com.child.one", "com.child.two", "com.child.three"};
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Honor"})")));
  h.Seconds(1);
  MyADManager* m = MyADManager::Instance();
  EXPECT_TRUE(m->IsInterStandBY);
  EXPECT_TRUE(m->IsRewardStandBY);
  EXPECT_TRUE(h.Logs().Contains("ADS Java触发 getBannerHeight iHeight:150"));
  EXPECT_TRUE(h.Logs().Contains("ADS Java触发 SetHuaWeiPara:com.playbox.game"));
  // The installed apps are the child's own: counted in the log, never listed.
  EXPECT_TRUE(h.Logs().Contains("ADS Java触发 SetAppList 3 packages"));
  EXPECT_FALSE(h.Logs().Contains("com.child.one"));
  EXPECT_FALSE(LoadingAnim::Instance()->GetObject()->ActiveSelf());
}

TEST(StartUp, SecondManagerDestroysItselfAndTheFirstKeepsItsState) {
  Harness h;
  // The two scenes differ in edition and in the hide flag, and isHuoQuQuanXian is set by hand
  // between them, so a copy that overwrote any of the three would show.
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Honor", "IsHideAllAD": true})")));
  h.Seconds(1);
  MyADManager* first = MyADManager::Instance();
  first->isHuoQuQuanXian = true;
  DesktopPlugin::Get().ClearCalls();

  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Google"})")));
  h.Seconds(2);
  EXPECT_EQ(MyADManager::Instance(), first);
  EXPECT_EQ(first->aDType, ADType::Honor);
  EXPECT_TRUE(first->IsHideAllAD);
  EXPECT_TRUE(first->isHuoQuQuanXian);
  EXPECT_EQ(FindComponents<MyADManager>(true).size(), 1u);
  // The copy started nothing: no open ad, no second banner query.
  EXPECT_EQ(CallNames(), std::vector<std::string>{}) << ::testing::PrintToString(CallNames());
}

TEST(StartUp, GoogleKeepsAStoredLanguage) {
  Harness h;
  // 1 differs from the 0 that a fresh Google start stores, so the test can tell a kept value from
  // the edition's default.
  KeyValueStore::SetInt("MyAppLanguage", 1);
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Google"})")));
  h.Seconds(1);
  EXPECT_EQ(KeyValueStore::GetInt("MyAppLanguage"), 1);
  EXPECT_EQ(Calls("ChangeLanguage_cn"), 1);
  EXPECT_EQ(Calls("ChangeLanguage_en"), 0);
}

TEST(StartUp, LanguageOtherThanZeroOrOneSendsNone) {
  Harness h;
  KeyValueStore::SetInt("MyAppLanguage", 7);
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Tencent"})")));
  h.Seconds(1);
  // UMengStart shows that start-up did get to the step where the language call is normally sent;
  // the missing call is then due to the value 7.
  EXPECT_EQ(Calls("UMengStart"), 1);
  EXPECT_EQ(Calls("ChangeLanguage_cn") + Calls("ChangeLanguage_en"), 0);
}

TEST(StartUp, HandOverRunsOnce) {
  Harness h;
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Oppo"})", false)));
  h.Frame();
  MyADManager* m = MyADManager::Instance();
  EXPECT_EQ(Calls("UMengStart"), 0);  // the domestic editions wait for consent
  // Consent was kept back when the scene loaded, so the first of these is the real hand-over. Two
  // calls in a row, with no frame between them, must still lead to one dialog, one start and one
  // ad.
  m->HonorInitEnd();
  m->HonorInitEnd();
  h.Seconds(2);
  EXPECT_EQ(Calls("showAuthority"), 1);
  EXPECT_EQ(Calls("UMengStart"), 1);
  EXPECT_EQ(Calls("showOpen"), 1);
}

// The personalisation choice decides GetQuanXian; the switch-off flag and the stored key stop it.
TEST(StartUp, HonorPermissionRequest) {
  struct Row {
    const char* fields;
    bool chosen;
    bool stored;
    int expected;
  };
  const Row rows[] = {
      {R"({"aDType": "Honor"})", true, false, 1},
      {R"({"aDType": "Honor"})", false, false, 0},
      {R"({"aDType": "Honor", "IsGuanBiQuanXian": true})", true, false, 0},
      {R"({"aDType": "Honor"})", true, true, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.fields) + (r.chosen ? " chosen" : "") + (r.stored ? " stored" : ""));
    Harness h;
    if (r.stored) KeyValueStore::SetInt("权限获取GetQuanXian", 1);
    ASSERT_TRUE(h.LoadSceneText("Start", StartScene(r.fields, false)));
    h.Frame();
    // Set after the manager exists and before the hand-over, because HonorInitEnd starts the path
    // that depends on the choice.
    MyADManager::Instance()->isHuoQuQuanXian = r.chosen;
    MyADManager::Instance()->HonorInitEnd();
    h.Seconds(1);
    EXPECT_EQ(Calls("GetQuanXian"), r.expected);
    // "获取权限" is also part of "不获取权限", so finding the first alone proves nothing; the second must
    // be absent as well.
    EXPECT_EQ(h.Logs().Contains("获取权限") && !h.Logs().Contains("不获取权限"), r.expected == 1);
    EXPECT_EQ(Calls("UMengStart"), 1);
    EXPECT_EQ(KeyValueStore::HasKey("权限获取GetQuanXian"), r.expected == 1 || r.stored);
  }
}

TEST(StartUp, TimeScaleKeysAndVivoLoginReset) {
  Harness h;
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Vivo", "isVivoJuHe": false})", false)));
  h.Frame();
  InputDriver::KeyDown(KeyCode::W);
  h.Frame();
  InputDriver::KeyUp(KeyCode::W);
  h.Frame();
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 10);
  const double before = Clock::Time();
  h.Seconds(1);
  // At scale 10 one second of frames moves the game clock by 10. A single frame is worth about
  // 0.17, so the margin of 0.2 allows for one frame more or less.
  EXPECT_NEAR(Clock::Time() - before, 10, 0.2);
  // The login answer sets the game back to normal speed.
  MyADManager::Instance()->HonorInitEnd();
  // Leaves room for the login request and for its answer, which is what resets the scale.
  h.Frames(2);
  EXPECT_EQ(Calls("initLogin"), 1);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
  Clock::SetTimeScale(10);
  InputDriver::KeyDown(KeyCode::S);
  h.Frame();
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
}

// Callbacks come only through the manager's table; other names are logged and dropped.
TEST(StartUp, CallbacksOutsideTheTableAreDropped) {
  Harness h;
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Honor"})", false)));
  h.Frame();
  MyADManager* m = MyADManager::Instance();
  // Consent is held back, so a HonorInitEnd that got through would clear isFirstStart. In the same
  // way a ClearSave would remove the coin stored before the frame. HideAD is the one name of the
  // three in the table, which leaves two drops to be logged.
  PluginBridge::Post("MyADManager", "HonorInitEnd", "");
  PluginBridge::Post("MyADManager", "ClearSave", "");
  PluginBridge::Post("MyADManager", "HideAD");
  KeyValueStore::SetInt("Coin", 3);
  h.Frame();
  EXPECT_TRUE(m->isFirstStart);
  EXPECT_EQ(KeyValueStore::GetInt("Coin"), 3);
  EXPECT_TRUE(m->IsHideAllAD);
  EXPECT_EQ(h.Logs().Count("dropped: no handler of that name"), 2);
}

// With the plug-in answering nothing at all, start-up still runs its course and play goes on.
TEST(StartUp, SilentPluginNeverBlocks) {
  for (const char* fields : {R"({"aDType": "Vivo", "isVivoJuHe": false})", R"({"aDType": "HonorHaiWai"})",
                             R"({"aDType": "Oppo"})"}) {
    SCOPED_TRACE(fields);
    Harness h;
    DesktopPlugin::Get().settings.silent = true;
    ASSERT_TRUE(h.LoadSceneText("Start", StartScene(fields)));
    h.Seconds(2);
    // The Vivo store edition asks for a login that is never answered here, so its start must come
    // from the scheduled fallback, and only once.
    EXPECT_EQ(Calls("UMengStart"), 1);
    EXPECT_EQ(Calls("showOpen"), 1);
    EXPECT_EQ(DesktopPlugin::Get().PendingAnswers(), 0u);
    ASSERT_TRUE(h.LoadSceneText("Map", EmptyScene()));
    // Plays a level change with no answers from the plug-in: the load is opened, three frames pass
    // and it is closed. A time scale of 1 afterwards shows that the game was not left paused or
    // slowed.
    MyADManager::OnSceneLoadStart("Level1");
    h.Frames(3);
    MyADManager::OnSceneLoadEnd();
    h.Seconds(1);
    EXPECT_FLOAT_EQ(Clock::TimeScale(), 1);
    EXPECT_NE(h.Find("Stage"), nullptr);
  }
}
