/*
 * Checks when the ad manager passes a request to the plug-in, turns it into another kind of ad or
 * drops it, edition by edition. Most tests load a start scene whose JSON fields choose the
 * edition, step the game clock past the time gates, call the manager and compare the plug-in calls
 * recorded since the last clear. ShellPeers lambdas take the place of the canvases and views that
 * the manager reaches outside the plug-in. Tests that go through a table of editions build a new
 * harness for each row, so that clock, store and manager start afresh.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/input/InputDriver.h"
#include "engine/store/KeyValueStore.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/core/presentation/display/WaitView.h"
#include "src/publishing/MyADBannerManager.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/NoBannerSceneList.h"
#include "tests/src/publishing/ShellScenes.h"

using namespace shelltest;

namespace {

// A button's target in the tests: asks for a rewarded video and counts what comes back.
class RewardAsker : public Component {
 public:
  int finished = 0;
  int closed = 0;
  static inline int grants = 0;  // every finish, whichever asker
  void Ask() {
    // Passing the component as owner ties both actions to its life: once it is destroyed with its
    // scene, a late report must not run lambdas that hold a dead pointer.
    MyADManager::StaticShowRewardVideo(
        [this] {
          ++finished;
          ++grants;
        },
        [this] { ++closed; }, this);
  }
};

// The type registry outlives a single test, so the type is registered only the first time. It must
// be there before a scene text that names RewardAsker or its Ask method is loaded.
void RegisterTestTypes() {
  if (TypeRegistry::Get().FirstTime("tests.publishing.rules"))
    TypeRegistry::Get().ComponentType<RewardAsker>("RewardAsker").Method("Ask", &RewardAsker::Ask);
}

class AdRules : public ::testing::Test {
 protected:
  // The start scene with the manager alone (no hand-over); the calls of its own start are cleared.
  void Start(const std::string& fields, const std::string& extra = "") {
    RegisterTestTypes();
    ASSERT_TRUE(h.LoadSceneText("Start", StartScene(fields, false, extra)));
    h.Frame();
    m = MyADManager::Instance();
    ASSERT_NE(m, nullptr);
    h.Seconds(0.5);
    DesktopPlugin::Get().ClearCalls();
  }
  // The new scene holds no manager, yet the tests go on using m after it, which relies on the
  // manager outliving the start scene.
  void Load(const std::string& name) {
    ASSERT_TRUE(h.LoadSceneText(name, EmptyScene()));
    h.Frame();
  }
  // Reads and clears in one step, so each expectation covers just the calls since the previous
  // one. Counts taken with Calls() start again from here too.
  std::vector<std::string> TakeCalls() {
    auto c = CallNames();
    DesktopPlugin::Get().ClearCalls();
    return c;
  }

  // Declared before the harness and therefore destroyed after it: the peers are put back once the
  // harness is gone, and lambdas that captured a test's locals do not reach the next test.
  PeersReset peersReset;
  PlayHarness h;
  MyADManager* m = nullptr;
};

using Names = std::vector<std::string>;

// Instance() is used without a check, so a caller that cannot be sure of the view asks
// WaitView::Exists() first.
bool WaitShowing() {
  auto* d = WaitView::Instance()->GetObject()->GetComponent<ViewItemDisplay>();
  return d && d->isShowing();
}

}  // namespace

// 40 s between interstitials for the first two minutes, 15 s after; a dropped request still stamps.
TEST_F(AdRules, IntervalGate) {
  Start(R"({"aDType": "Google"})");
  struct Step {
    double at;
    bool nativeShowing;
    int expected;  // interstitials asked of the plug-in so far
  };
  // Times are absolute on the game clock and each gap counts from the last stamp. At 131 the stamp
  // of 120.5 is 10.5 s old, too recent even for the short gap; at 137 it is 16.5 s old and the
  // request passes. At 169 the stamp of 153 is 16 s old, although no interstitial was shown then.
  const Step steps[] = {
      {1, false, 0},      // the stamp starts at 0
      {40.5, false, 1},   //
      {60, false, 1},     // 19.5 s later: more than 15 s, still dropped in the first two minutes
      {81, false, 2},     //
      {119.5, false, 2},  // 38.5 s later, the last moment of the 40 s gap
      {120.5, false, 3},  // 39.5 s later: past 120 s the gap is 15 s
      {131, false, 3},    //
      {137, false, 4},   //
      {153, true, 4},    // passes the gate, stopped by the native ad: stamped
      {160, false, 4},   // 7 s after that stamp
      {169, false, 5},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    RunUntil(h, s.at);
    // Set anew for every step, so only the row at 153 meets a native ad.
    m->isNativeADShowing = s.nativeShowing;
    MyADManager::StaticShowAdmobInterstitial();
    EXPECT_EQ(Calls("ShowAdmobInterstitial"), s.expected);
  }
  m->isNativeADShowing = false;
  m->IsHideAllAD = true;
  // At 300 s the gate has long been open, so only the hidden-ads flag can keep the count at 5.
  RunUntil(h, 300);
  MyADManager::StaticShowAdmobInterstitial();
  EXPECT_EQ(Calls("ShowAdmobInterstitial"), 5);
}

// Every fifth counted decision takes the second kind; the count grows even when the gate drops it.
TEST_F(AdRules, CountedChoiceThroughShowADTime) {
  Start(R"({"aDType": "Tencent"})");
  // Starting from 4, the first decision brings the count to 5 and takes the second kind, and the
  // next one, reaching 6, is back to the first kind.
  KeyValueStore::SetInt("ShowADTime", 4);
  RunUntil(h, 41);
  MyADManager::OnSceneLoadStart("Level1");
  EXPECT_EQ(TakeCalls(), (Names{"HideBanner", "ShowChartBoostInterstitial"}));
  EXPECT_EQ(KeyValueStore::GetInt("ShowADTime"), 5);
  RunUntil(h, 82);
  DesktopPlugin::Get().ClearCalls();  // the banner back after the stand-in's interstitial closed
  MyADManager::OnSceneLoadStart("Level2");
  EXPECT_EQ(TakeCalls(), (Names{"HideBanner", "ShowAdmobInterstitial"}));
  EXPECT_EQ(KeyValueStore::GetInt("ShowADTime"), 6);
  RunUntil(h, 93);  // past the 10 s rule, inside the 40 s gate
  DesktopPlugin::Get().ClearCalls();
  MyADManager::OnSceneLoadStart("Level3");
  EXPECT_EQ(TakeCalls(), Names{"HideBanner"});
  EXPECT_EQ(KeyValueStore::GetInt("ShowADTime"), 7);
  // This is 13 s after the decision at 82 but only 2 s after the one at 93, so the 10 s rule
  // counts from a decision even when the gate dropped its ad.
  RunUntil(h, 95);  // inside the 10 s rule: no decision at all
  MyADManager::OnSceneLoadStart("Level3");
  EXPECT_EQ(KeyValueStore::GetInt("ShowADTime"), 7);
}

TEST_F(AdRules, SceneLoadStartByEdition) {
  // Every edition gets all four lists, so a row also shows that an edition looks only at its own.
  // Case differs on purpose between lists and scene names: "Level1" has to match "level1", and
  // "LEVEL1" has to match "Level1".
  const std::string lists = R"("sceneNameList_Inter_oppo": ["Level1"], "sceneNameList_Inter_vivo": ["Level1"],
      "sceneNameList_Inter_honor": ["level1", "level3"], "sceneNameList_InterJuhe_honor": ["Level2", "LEVEL3"])";
  struct Row {
    const char* edition;
    const char* scene;
    Names expected;
  };
  const std::vector<Row> rows = {
      {"Oppo", "Level1", {"HideBanner", "ShowAdmobInterstitial"}},
      {"Oppo", "Level2", {"HideBanner"}},
      {"Oppo", "Map", {"HideBanner"}},
      {"Vivo", "LEVEL1", {"HideBanner", "ShowAdmobInterstitial"}},
      {"Vivo", "DiTu", {"HideBanner"}},
      {"Honor", "Level1", {"HideBanner", "ShowAdmobInterstitial"}},
      {"Honor", "Level2", {"HideBanner", "ShowInterstitialJuHe"}},
      {"Honor", "Level3", {"HideBanner", "ShowAdmobInterstitial"}},  // both lists: counted, first kind
      {"Honor", "Map", {"HideBanner"}},
      {"Honor", "Level9", {"HideBanner"}},
      {"Google", "Level1", {"HideBanner"}},
      {"HonorHaiWai", "Level1", {"HideBanner"}},
      {"Tencent", "Level1", {"HideBanner", "ShowAdmobInterstitial"}},
      {"All", "Map", {"HideBanner", "ShowAdmobInterstitial"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.edition) + " " + r.scene);
    PlayHarness local;
    ASSERT_TRUE(local.LoadSceneText(
        "Start", StartScene(std::string(R"({"aDType": ")") + r.edition + "\", " + lists + "}", false)));
    local.Frame();
    // The interstitial gate counts from 0 and is 40 s wide at first, so at 41 s a missing ad is
    // due to the edition's rule and not to the gate.
    RunUntil(local, 41);
    DesktopPlugin::Get().ClearCalls();
    MyADManager::OnSceneLoadStart(r.scene);
    EXPECT_EQ(CallNames(), r.expected);
    // The key appears only where a counted decision was made: for Honor's scene on both lists, and
    // for Tencent and All. An ad from a single list, such as Oppo's Level1, leaves the store
    // without it.
    EXPECT_EQ(KeyValueStore::HasKey("ShowADTime"),
              std::string(r.scene) == "Level3" || std::string(r.edition) == "Tencent" ||
                  std::string(r.edition) == "All");
  }
}

TEST_F(AdRules, StandbyInterstitialGoesFirstOnce) {
  Start(R"({"aDType": "Oppo", "isStandbyShowInterAD": true})");
  RunUntil(h, 41);
  MyADManager::OnSceneLoadStart("Map");
  EXPECT_EQ(TakeCalls(), (Names{"HideBanner", "ShowAdmobInterstitial"}));
  EXPECT_FALSE(m->isStandbyShowInterAD);
  // 49 s after the first ad the gate is open again, so the missing second ad shows that the
  // standby flag was used up.
  RunUntil(h, 90);
  MyADManager::OnSceneLoadStart("Map");
  EXPECT_EQ(TakeCalls(), Names{"HideBanner"});
}

TEST_F(AdRules, SceneLoadEndByEdition) {
  FakeCanvas canvas;
  canvas.showDHAD = {"level2"};
  int studioAds = 0;
  struct Row {
    const char* fields;
    const char* scene;
    bool withCanvas;
    Names expected;
    int studio;
  };
  // With the canvas, HonorHaiWai follows its lists: Level2 matches "level2" in showDHAD and gets
  // the studio interstitial, while Map matches "map" in noBanner and gets neither ad nor banner.
  // Without a canvas Level1 goes straight to the plug-in's interstitial.
  const std::vector<Row> rows = {
      {R"({"aDType": "Google"})", "Level1", false, {"addFirebaseInfo(SceneLoadEnd:Level1)", "closeNative", "ShowBanner"}, 0},
      {R"({"aDType": "Tencent"})", "Level1", false, {"ShowBanner"}, 0},
      {R"({"aDType": "Honor"})", "Level1", false, {"closeNative"}, 0},  // no domestic canvas: no banner
      {R"({"aDType": "Honor"})", "Level1", true, {"closeNative", "ShowBanner"}, 0},
      {R"({"aDType": "Oppo"})", "Level1", true, {"ShowBanner"}, 0},
      {R"({"aDType": "HonorHaiWai"})", "Level1", false, {"closeNative", "ShowAdmobInterstitial"}, 0},
      {R"({"aDType": "HonorHaiWai"})", "Map", true, {"closeNative"}, 0},
      {R"({"aDType": "HonorHaiWai"})", "Level2", true, {"closeNative"}, 1},
      {R"({"aDType": "HonorHaiWai", "HaiWaiInterADShowType": 1})", "Level1", true, {"closeNative", "ShowAdmobInterstitial"}, 0},
      {R"({"aDType": "HonorHaiWai", "HaiWaiInterADShowType": 1})", "Map", true, {"closeNative"}, 0},
  };
  ShellPeers::Get().showStudioInterstitial = [&] { ++studioAds; };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.fields) + " " + r.scene + (r.withCanvas ? " canvas" : ""));
    // Both peers read the current row, so they are replaced on every turn before the new harness
    // loads its scene.
    ShellPeers::Get().domesticCanvas = [&]() -> StartCanvasPeer* { return r.withCanvas ? &canvas : nullptr; };
    ShellPeers::Get().overseasCanvas = ShellPeers::Get().domesticCanvas;
    studioAds = 0;
    PlayHarness local;
    ASSERT_TRUE(local.LoadSceneText("Start", StartScene(r.fields, false)));
    local.Frame();
    RunUntil(local, 41);
    // OnSceneLoadEnd takes no name and works from the active scene, so unlike the tests of the
    // load's start this one has to load the scene for real.
    ASSERT_TRUE(local.LoadSceneText(r.scene, EmptyScene()));
    DesktopPlugin::Get().ClearCalls();
    MyADManager::OnSceneLoadEnd();
    // The studio interstitial comes with a delay: nothing may show after 0.5 s, and the row's
    // count must be reached by 0.7 s.
    local.Seconds(0.5);
    EXPECT_EQ(studioAds, 0);  // 0.6 s after the load
    local.Seconds(0.2);
    EXPECT_EQ(CallNames(), r.expected);
    EXPECT_EQ(studioAds, r.studio);
  }
}

// HonorHaiWai's timed rule at the end of a load: an interstitial when due, else the banner.
TEST_F(AdRules, HonorHaiWaiTimedRuleOrBanner) {
  FakeCanvas canvas;
  ShellPeers::Get().overseasCanvas = [&] { return &canvas; };
  Start(R"({"aDType": "HonorHaiWai", "HaiWaiInterADShowType": 1})");
  RunUntil(h, 41);
  Load("Level1");
  MyADManager::OnSceneLoadEnd();
  EXPECT_EQ(TakeCalls(), (Names{"closeNative", "ShowAdmobInterstitial"}));
  // 3 s after the interstitial the timed rule is not due again, so this load end falls through to
  // the banner.
  h.Seconds(3);
  DesktopPlugin::Get().ClearCalls();  // the banner back after the stand-in's interstitial closed
  MyADManager::OnSceneLoadEnd();
  EXPECT_EQ(TakeCalls(), (Names{"closeNative", "ShowBanner"}));
  // About 6 s after the interstitial the rule is still not due, and the canvas now refuses the
  // banner as well, so only the native close is left.
  canvas.canShow = false;
  h.Seconds(3);
  MyADManager::OnSceneLoadEnd();
  EXPECT_EQ(TakeCalls(), Names{"closeNative"});
}

// The same list component, left at its default fields, forbids the banner on Map and allows it on
// Level1. In both cases the canvas that Honor would otherwise need is absent.
TEST_F(AdRules, SceneNoBannerListDecidesAlone) {
  const std::string list = R"({"id": 9, "name": "NoBanner", "components": [{"NoBannerSceneList": {}}]})";
  Start(R"({"aDType": "Honor"})");  // no domestic canvas: only the list can allow it
  ASSERT_TRUE(h.LoadSceneText("Map", R"({"objects": [)" + list + "]}"));
  MyADManager::StaticShowBanner();
  EXPECT_EQ(TakeCalls(), Names{});
  ASSERT_TRUE(h.LoadSceneText("Level1", R"({"objects": [)" + list + "]}"));
  MyADManager::StaticShowBanner();
  EXPECT_EQ(TakeCalls(), Names{"ShowBanner"});
  // An open overseas exit view stops the banner even in a scene where the list allows it.
  ShellPeers::Get().isOverseasExitShowing = [] { return true; };
  MyADManager::StaticShowBanner();
  EXPECT_EQ(TakeCalls(), Names{});
  // Its scene gone, the list no longer counts.
  Load("Level2");
  EXPECT_EQ(NoBannerSceneList::Instance(), nullptr);
}

TEST_F(AdRules, HonorBannerPausesAMinuteAfterTheChildClosesIt) {
  FakeCanvas canvas;
  ShellPeers::Get().domesticCanvas = [&] { return &canvas; };
  Start(R"({"aDType": "Honor"})");
  Load("Level1");
  MyADManager::StaticShowBanner();
  EXPECT_EQ(TakeCalls(), Names{"ShowBanner"});
  EXPECT_TRUE(MyADBannerManager::Instance()->IsBannerShowing);
  // A report from the plug-in reaches the manager during a frame, so one frame must run before its
  // effects are checked.
  DesktopPlugin::Get().Send({"CloseBanner", ""});
  h.Frame();
  const double closedAt = Clock::Time();
  EXPECT_EQ(TakeCalls(), Names{"HideBanner"});
  EXPECT_FALSE(MyADBannerManager::Instance()->IsBannerShowing);
  // The pause is bracketed from the close and not from the first showing: at 59 s the request is
  // still dropped, at 61 s it passes.
  RunUntil(h, closedAt + 59);
  MyADManager::StaticShowBanner();
  EXPECT_EQ(TakeCalls(), Names{});
  RunUntil(h, closedAt + 61);
  MyADManager::StaticShowBanner();
  EXPECT_EQ(TakeCalls(), Names{"ShowBanner"});
}

TEST_F(AdRules, GoogleBannerWaitsForReviewAndNativeAd) {
  Start(R"({"aDType": "Google"})");
  Load("Level1");
  // The two blocks are tested one after the other: the first request meets the native ad, the
  // second comes with that flag cleared and meets the review. Only the review call itself reaches
  // the plug-in.
  m->isNativeADShowing = true;
  MyADManager::StaticShowBanner();
  MyADManager::StaticShowReview();
  m->isNativeADShowing = false;
  MyADManager::StaticShowBanner();
  EXPECT_EQ(TakeCalls(), Names{"showReview"});
  h.Seconds(5.1);
  MyADManager::StaticShowBanner();
  EXPECT_EQ(TakeCalls(), Names{"ShowBanner"});
}

// Asked for once per run; the review flag ends after 5 s even when a scene load comes between.
TEST_F(AdRules, ReviewOncePerRunAndItsFlagEnds) {
  Start(R"({"aDType": "Google"})");
  MyADManager::StaticShowReview();
  MyADManager::StaticShowReview();
  EXPECT_EQ(Calls("showReview"), 1);
  EXPECT_TRUE(m->IsReviewShowing());
  h.Seconds(1);
  Load("Level1");  // cancels every pending delayed call
  // 1 s before the load and 4.1 s after it make 5.1 s. Were the flag cleared by a pending delayed
  // call, the load would have cancelled it and the flag would still be up.
  h.Seconds(4.1);
  EXPECT_FALSE(m->IsReviewShowing());
  RunUntil(h, 41);
  // A review flag that stayed up would show here as a missing interstitial, since at 41 s the gate
  // no longer stands in the way.
  MyADManager::StaticShowAdmobInterstitial();
  EXPECT_EQ(Calls("ShowAdmobInterstitial"), 1);
}

TEST(AdRulesReview, OnlyGoogleAsksForTheReview) {
  Harness h;
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Honor"})", false)));
  h.Frame();
  MyADManager::StaticShowReview();
  EXPECT_EQ(Calls("showReview"), 0);
  // A refused request must not leave a review time behind.
  EXPECT_EQ(MyADManager::Instance()->ReviewTime, 0);
}

TEST_F(AdRules, RewardReadinessByEdition) {
  struct Row {
    const char* fields;
    bool rewardReady;
    bool interReady;
    bool asked;  // the video goes to the plug-in; otherwise it is asked whether one is ready
  };
  // A ready interstitial is enough for Honor but not for Google or Oppo. HonorHaiWai, and Vivo
  // with isVivoJuHe off, pass the request on with nothing ready.
  const Row rows[] = {
      {R"({"aDType": "Google"})", false, true, false},
      {R"({"aDType": "Google"})", true, false, true},
      {R"({"aDType": "Tencent"})", true, false, true},
      {R"({"aDType": "HonorHaiWai"})", false, false, true},
      {R"({"aDType": "Honor"})", false, true, true},
      {R"({"aDType": "Honor"})", false, false, false},
      {R"({"aDType": "Vivo", "isVivoJuHe": true})", false, false, false},
      {R"({"aDType": "Vivo", "isVivoJuHe": false})", false, false, true},
      {R"({"aDType": "Oppo"})", false, true, false},
  };
  int missing = 0;
  ShellPeers::Get().showMissRewardView = [&] { ++missing; };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.fields) + (r.rewardReady ? " reward" : "") + (r.interReady ? " inter" : ""));
    missing = 0;
    PlayHarness local;
    DesktopPlugin::Get().settings.silent = true;
    ASSERT_TRUE(local.LoadSceneText("Start", StartScene(r.fields, false)));
    local.Frame();
    MyADManager* mm = MyADManager::Instance();
    // The plug-in's reports are called directly, so each row starts with exactly the readiness it
    // names. The calls this causes are cleared before the request.
    if (r.rewardReady) mm->RewardSuccess("");
    if (r.interReady) mm->ADInterIsReady("");
    DesktopPlugin::Get().ClearCalls();
    MyADManager::StaticShowRewardVideo();
    // A request makes exactly one plug-in call. When it is refused, that call only asks about
    // readiness, and the view for a missing reward opens as well.
    EXPECT_EQ(CallNames(), r.asked ? Names{"ShowRewardVideo"} : Names{"IsRewardVideoReady"});
    EXPECT_EQ(missing, r.asked ? 0 : 1);
    if (r.asked) {
      EXPECT_FALSE(mm->IsRewardStandBY);
    }
    // The waiting view covers the video's start, except for Honor.
    const bool waits = r.asked && mm->aDType != ADType::Honor;
    EXPECT_EQ(WaitView::Exists() && WaitShowing(), waits);
    if (waits) {
      ASSERT_TRUE(local.LoadSceneText("Level1", EmptyScene()));  // the hide is the manager's own call
      local.Seconds(1);
      // The view is shown again by hand about 1 s after the request, so that the later hide can be
      // seen. It must be gone 1.1 s later although the scene that was open at the request has been
      // replaced.
      WaitView::Instance()->Show();
      local.Seconds(1.1);
      EXPECT_FALSE(WaitShowing());
    }
  }
}

TEST_F(AdRules, RewardWithEveryAdHiddenIsGrantedAtOnce) {
  Start(R"({"aDType": "Google", "IsHideAllAD": true})");
  int finished = 0;
  int closed = 0;
  MyADManager::StaticShowRewardVideo([&] { ++finished; }, [&] { ++closed; });
  // No frame runs between the call and this check, so the reward is granted inside the call
  // itself. The close action does not run, as no video was opened.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(TakeCalls(), Names{});
}

// Each video's actions run once; repeated, late and orphaned reports grant nothing.
TEST_F(AdRules, RewardCallbacksRunOnceAndOnlyForLiveOwners) {
  Start(R"({"aDType": "Tencent"})");
  auto* asker = SceneObject::Create("Asker")->AddComponent<RewardAsker>();
  // The counter is static and keeps its value from one test to the next, so it starts from 0 here.
  RewardAsker::grants = 0;
  // Every request uses up the readiness, so it is reported again before each Ask; otherwise
  // Tencent would only ask whether a video is ready.
  m->RewardSuccess("");
  asker->Ask();
  EXPECT_EQ(TakeCalls(), Names{"ShowRewardVideo"});
  h.Seconds(1.1);  // the stand-in grants the reward after its ad time
  EXPECT_EQ(asker->finished, 1);
  // A granted video runs both actions, finish and close.
  EXPECT_EQ(asker->closed, 1);
  // The same reports once more find the actions already spent.
  DesktopPlugin::Get().Send({"RewardFinish", ""});
  DesktopPlugin::Get().Send({"RewardClose", ""});
  h.Frames(2);
  EXPECT_EQ(asker->finished, 1);
  EXPECT_EQ(asker->closed, 1);

  // Closed without reward: only the close action, once.
  DesktopPlugin::Get().settings.rewardGranted = false;
  m->RewardSuccess("");
  h.Seconds(1.1);
  asker->Ask();
  h.Seconds(1.1);
  EXPECT_EQ(asker->finished, 1);
  EXPECT_EQ(asker->closed, 2);

  // The asking button goes with its scene before the report comes.
  DesktopPlugin::Get().settings.rewardGranted = true;
  m->RewardSuccess("");
  h.Seconds(1.1);
  asker->Ask();
  // TakeCalls cleared the first request, so the two counted here are the second and the third.
  EXPECT_EQ(Calls("ShowRewardVideo"), 2);
  Load("Level1");
  h.Seconds(1.1);
  // The three reports are the first video's, the repeated one sent by hand and the third video's;
  // the second video gave no reward. The grant count stays at 1, and it is read from the static
  // counter because the asker is gone with its scene.
  EXPECT_EQ(h.Logs().Count("激励成功 RewardFinish"), 3);
  EXPECT_EQ(RewardAsker::grants, 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

// Three taps within a second make one request.
TEST_F(AdRules, ThreeQuickTapsAskOnce) {
  // The button's click targets its own object, so a tap runs Ask on the RewardAsker beside it.
  Start(R"({"aDType": "Tencent"})",
        R"({"id": 20, "name": "RewardBtn", "rect": {"size": [200, 100]},
            "components": [{"Image": {}}, {"Button": {"onClick": [{"target": {"ref": 20}, "method": "Ask"}]}},
                           {"RewardAsker": {}}]})");
  m->RewardSuccess("");
  ASSERT_TRUE(h.Tap("Canvas/RewardBtn"));
  ASSERT_TRUE(h.Tap("Canvas/RewardBtn"));
  ASSERT_TRUE(h.Tap("Canvas/RewardBtn"));
  // The two calls are added because the first tap uses up the readiness: a second request let
  // through would arrive as IsRewardVideoReady and not as ShowRewardVideo.
  EXPECT_EQ(Calls("ShowRewardVideo") + Calls("IsRewardVideoReady"), 1);
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("Canvas/RewardBtn"));
  EXPECT_EQ(Calls("ShowRewardVideo") + Calls("IsRewardVideoReady"), 2);
}

TEST_F(AdRules, RewardStatusCallbacks) {
  int refresh = 0;
  int missing = 0;
  ShellPeers::Get().refreshAllRewards = [&] { ++refresh; };
  ShellPeers::Get().showMissRewardView = [&] { ++missing; };
  Start(R"({"aDType": "Google"})");
  EXPECT_FALSE(MyADManager::IsHideReward());
  m->RewardSuccess("");
  // Rewards were not hidden before, so becoming ready refreshes nothing. After RewardFailed_TopOn
  // has hidden them, the next success refreshes once.
  EXPECT_EQ(refresh, 0);
  m->RewardFailed_TopOn("");
  EXPECT_TRUE(MyADManager::IsHideReward());
  m->IsRewardStandBY = false;
  m->RewardSuccess("");
  m->RewardSuccess("");  // already ready: nothing more
  EXPECT_EQ(refresh, 1);
  // This report takes the readiness away again and causes a refresh of its own.
  m->PingBiReward("");
  EXPECT_FALSE(m->IsRewardStandBY);
  EXPECT_EQ(refresh, 2);
  m->RewardFailed("");
  EXPECT_EQ(missing, 1);
}

// Honor reloads a rewarded video that has waited 8 minutes.
TEST_F(AdRules, HonorReloadsAStaleReward) {
  // Loads the scene itself instead of through Start, because the consent view is needed for the
  // hand-over that sets isPlaying. Start would leave it out.
  ASSERT_TRUE(h.LoadSceneText("Start", StartScene(R"({"aDType": "Honor"})")));
  h.Seconds(1);
  MyADManager* mm = MyADManager::Instance();
  ASSERT_TRUE(mm->isPlaying && mm->IsRewardStandBY);
  const double readyAt = mm->rewardIsStandBYTime;
  // 8 minutes are 480 s, counted from the moment the video became ready, so 479 s must give no
  // reload and 481 s exactly one.
  RunUntil(h, readyAt + 479);
  EXPECT_EQ(Calls("RewardReload"), 0);
  RunUntil(h, readyAt + 481);
  EXPECT_EQ(Calls("RewardReload"), 1);
  h.Frames(2);
  EXPECT_TRUE(mm->IsRewardStandBY);  // the stand-in answered
}

TEST_F(AdRules, FiveFingersForFiveSecondsAskForAVideo) {
  Start(R"({"aDType": "Tencent"})");
  // Fingers 0 to 4 go down at x = 100, 150, 200, 250 and 300 in the same frame, so the hold starts
  // at once for all five.
  for (int f = 0; f < 5; ++f) InputDriver::TouchDown(f, {100.0f + 50 * f, 300});
  h.Seconds(4.9);
  EXPECT_EQ(Calls("IsRewardVideoReady") + Calls("ShowRewardVideo"), 0);
  h.Seconds(0.2);
  // No video was reported ready, so the request arrives as a question about readiness.
  EXPECT_EQ(Calls("IsRewardVideoReady"), 1);
  // One finger lifted out of five is enough to set the held time back to 0.
  InputDriver::TouchUp(4, {300, 300});
  h.Frames(2);  // a lifted finger still counts in the frame it ends
  EXPECT_DOUBLE_EQ(m->touchTime, 0);
  EXPECT_TRUE(h.Logs().Contains("Input.touchCount == 0 touchTime = 0"));
}

TEST_F(AdRules, BannerHeightReports) {
  struct Row {
    const char* text;
    int height;  // 0: rejected
  };
  // The screen is 1080 high and the reference 1920, matched on height, so pixels are multiplied by
  // 1920 / 1080: 100 becomes 177.8 and is stored as 178. The full screen height, 1080, is still
  // accepted as 1920, while 1081 is rejected, as are zero, negative values and text that is not
  // wholly a number.
  const Row rows[] = {{"100", 178}, {" 100 ", 178}, {"100.4", 178}, {"1080", 1920}, {"abc", 0}, {"", 0},
                      {"0", 0},     {"-20", 0},     {"1081", 0},    {"nan", 0},     {"100px", 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("\"") + r.text + "\"");
    HarnessOptions o;
    o.screenWidth = 1920;
    o.screenHeight = 1080;
    PlayHarness local(o);
    DesktopPlugin::Get().settings.silent = true;
    ASSERT_TRUE(local.LoadSceneText(
        "Start", StartScene(R"({"aDType": "Tencent"})", false, "",
                            R"({"referenceResolution": [3413, 1920], "matchWidthOrHeight": 1})")));
    local.Frame();
    DesktopPlugin::Get().Send({"getBannerHeight", r.text});
    local.Frame();
    EXPECT_EQ(MyADBannerManager::Instance()->BannerHeight, r.height);
    EXPECT_EQ(local.Logs().Contains("ADS getBannerHeight:"), r.height == 0);
    // Later reports never change a known height.
    DesktopPlugin::Get().Send({"getBannerHeight", "50"});
    local.Frame();
    // A rejected report leaves the height at 0, so the next one still counts: 50 becomes 88.9,
    // stored as 89. An accepted height stays.
    EXPECT_EQ(MyADBannerManager::Instance()->BannerHeight, r.height == 0 ? 89 : r.height);
  }
}

TEST_F(AdRules, BannerHeightNeedsACanvasScalerAtTheRoot) {
  RegisterTestTypes();
  DesktopPlugin::Get().settings.silent = true;
  // The manager stands at the root without a canvas above it, so there is no scaler to convert the
  // pixels with. The report is logged and the height stays 0.
  ASSERT_TRUE(h.LoadSceneText("Start", R"({"objects": [{"name": "MyADManager", "components": [{"MyADManager": {}}]}]})"));
  h.Frame();
  DesktopPlugin::Get().Send({"getBannerHeight", "100"});
  h.Frame();
  EXPECT_TRUE(h.Logs().Contains("ADS Java触发 getBannerHeight CanvasScaler is null"));
  EXPECT_EQ(MyADBannerManager::Instance()->BannerHeight, 0);
}

// An Oppo native ad opened on the way back to the map is closed again, so interstitials go on.
TEST_F(AdRules, OppoNativeAdIsClosed) {
  Start(R"({"aDType": "Oppo", "sceneNameList_Inter_oppo": ["level1"]})");
  MyADManager::StaticShowNative();
  EXPECT_TRUE(m->isNativeADShowing);
  MyADManager::OnSceneLoadEnd();
  EXPECT_FALSE(m->isNativeADShowing);
  EXPECT_EQ(TakeCalls(), (Names{"showNative", "closeNative"}));
  // Past the gate, the interstitial depends on the native ad's flag having been cleared, since a
  // native ad on show stops it.
  RunUntil(h, 41);
  MyADManager::OnSceneLoadStart("Level1");
  EXPECT_EQ(TakeCalls(), (Names{"HideBanner", "ShowAdmobInterstitial"}));
  // The plug-in's own close report ends the showing state as well.
  MyADManager::StaticShowNative();
  DesktopPlugin::Get().Send({"onNativeClose", ""});
  h.Frame();
  EXPECT_FALSE(m->isNativeADShowing);
  // The plug-in has already reported the close, so the end of a load must not send a second
  // closeNative.
  MyADManager::OnSceneLoadEnd();
  EXPECT_EQ(Calls("closeNative"), 0);
}

TEST_F(AdRules, NativeAdReadinessAndHiddenAds) {
  Start(R"({"aDType": "HonorHaiWai"})");
  m->IsNativeReady();
  // The answer to the question comes with the next frame. Showing the ad then uses it up, so
  // readiness has to be asked for again before another one.
  h.Frame();
  EXPECT_TRUE(m->isNativeADReady);
  MyADManager::StaticShowNative();
  EXPECT_FALSE(m->isNativeADReady);
  MyADManager::StaticCloseNative();
  EXPECT_EQ(TakeCalls(), (Names{"IsNativeReady", "showNative", "closeNative"}));
  // Hiding all ads stops both requests before the plug-in, and the showing flag must not go up for
  // an ad that never opened.
  m->IsHideAllAD = true;
  MyADManager::StaticShowNative();
  m->ShowBanner();
  EXPECT_FALSE(m->isNativeADShowing);
  EXPECT_EQ(TakeCalls(), Names{});
}

TEST_F(AdRules, InterstitialWhenASceneOpens) {
  struct Row {
    const char* edition;
    const char* flags;
    Names expected;
  };
  // The component's flags choose the kind of interstitial, with the Admob one as the default. For
  // Oppo and Vivo it asks for nothing.
  const std::vector<Row> rows = {
      {"Tencent", "{}", {"ShowAdmobInterstitial"}},
      {"Tencent", R"({"IsAutoShowGGInter": false, "IsAutoShowCBInter": true})", {"ShowChartBoostInterstitial"}},
      {"Google", R"({"IsAutoShowGGInter": false, "IsAutoShowJuHeInter": true})", {"ShowInterstitialJuHe"}},
      {"Oppo", "{}", {}},
      {"Vivo", "{}", {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.edition) + " " + r.flags);
    PlayHarness local;
    ASSERT_TRUE(local.LoadSceneText("Start", StartScene(std::string(R"({"aDType": ")") + r.edition + "\"}", false)));
    local.Frame();
    RunUntil(local, 41);
    // Cleared before the load, so that whatever the opening scene asks for is in the comparison.
    DesktopPlugin::Get().ClearCalls();
    ASSERT_TRUE(local.LoadSceneText(
        "Level1", std::string(R"({"objects": [{"name": "Inter", "components": [{"MyInterADShow": )") + r.flags + "}]}]}"));
    local.Frame();
    EXPECT_EQ(CallNames(), r.expected);
  }
}

// The timed rule of each edition, with its second kind every fifth counted decision.
TEST_F(AdRules, TimedRuleVariants) {
  struct Row {
    const char* edition;
    Names calls;
    int recommended;
    int studio;
    int counted;  // "ShowADTime" afterwards, from 4
  };
  // With the count starting at 4, the counted editions reach 5 and take their second kind:
  // recommended games for Honor and Vivo, the studio interstitial for HonorHaiWai, ChartBoost for
  // Google. Oppo does not count, so its key stays at 4 and it keeps the first kind.
  const std::vector<Row> rows = {
      {"Honor", {}, 1, 0, 5},
      {"Vivo", {}, 1, 0, 5},
      {"HonorHaiWai", {}, 0, 1, 5},
      {"Oppo", {"ShowAdmobInterstitial"}, 0, 0, 4},
      {"Google", {"ShowChartBoostInterstitial"}, 0, 0, 5},
  };
  int recommended = 0;
  int studio = 0;
  ShellPeers::Get().showRecommendedGames = [&] { ++recommended; };
  ShellPeers::Get().showStudioInterstitial = [&] { ++studio; };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.edition);
    recommended = studio = 0;
    PlayHarness local;
    DesktopPlugin::Get().settings.silent = true;
    KeyValueStore::SetInt("ShowADTime", 4);
    ASSERT_TRUE(local.LoadSceneText("Start", StartScene(std::string(R"({"aDType": ")") + r.edition + "\"}", false)));
    local.Frame();
    RunUntil(local, 41);
    DesktopPlugin::Get().ClearCalls();
    MyADManager::StaticShowADWhenTimeOver();
    MyADManager::StaticShowADWhenTimeOver();  // within 10 s of the last: nothing
    EXPECT_EQ(CallNames(), r.calls);
    EXPECT_EQ(recommended, r.recommended);
    EXPECT_EQ(studio, r.studio);
    EXPECT_EQ(KeyValueStore::GetInt("ShowADTime"), r.counted);
    // The reset starts the 10 s again. The question at 9.5 s is refused and the one at 10.5 s
    // passes, so a refusal does not restart the wait.
    MyADManager::StaticResetTimeOver();
    local.Seconds(9.5);
    EXPECT_FALSE(MyADManager::StaticShowADWhenTimeOver_Oppo());
    local.Seconds(1);
    EXPECT_TRUE(MyADManager::StaticShowADWhenTimeOver_Oppo());
  }
}

TEST_F(AdRules, PassThroughsByEdition) {
  struct Row {
    const char* fields;
    Names calls;
  };
  // The lists follow the order of the calls below. Only Google sends the two Firebase calls;
  // MoreGame reaches the plug-in for Oppo alone, and only while isOppoGame is on.
  const std::vector<Row> rows = {
      {R"({"aDType": "Google"})",
       {"ShowYinSi", "ShowZfcmJiSuan", "onVivoExitDialog", "addFirebaseInfo(hello)", "addFirebaseLevel(3)",
        "onApp(market://details?id=a)", "onDownApp(https://x/a.apk)", "ShowSplash", "showOpenBack", "IsInterViewReady"}},
      {R"({"aDType": "Oppo"})",
       {"ShowYinSi", "ShowZfcmJiSuan", "MoreGameBtnClick", "onVivoExitDialog", "onApp(market://details?id=a)",
        "onDownApp(https://x/a.apk)", "ShowSplash", "showOpenBack", "IsInterViewReady"}},
      {R"({"aDType": "Oppo", "isOppoGame": false})",
       {"ShowYinSi", "ShowZfcmJiSuan", "onVivoExitDialog", "onApp(market://details?id=a)",
        "onDownApp(https://x/a.apk)", "ShowSplash", "showOpenBack", "IsInterViewReady"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.fields);
    PlayHarness local;
    DesktopPlugin::Get().settings.silent = true;
    ASSERT_TRUE(local.LoadSceneText("Start", StartScene(r.fields, false)));
    local.Frame();
    MyADManager* mm = MyADManager::Instance();
    DesktopPlugin::Get().ClearCalls();
    mm->YinSi();
    mm->FCM();
    mm->MoreGame();
    mm->VivoExit();
    mm->AddFirebaseInfo("hello");
    mm->AddFirebaseLevel(3);
    MyADManager::ShowNewGame("market://details?id=a");
    MyADManager::DownloadNewGame("https://x/a.apk");
    // Neither rating call adds anything to the expected plug-in calls, whichever row is running.
    MyADManager::StaticRateUs();
    MyADManager::StaticRateUsWithAlert();
    mm->ShowSplashView();
    mm->ShowOpenBackAD();
    mm->IsInterReady();
    EXPECT_EQ(CallNames(), r.calls);
  }
}

TEST_F(AdRules, UncalledOperations) {
  Start(R"({"aDType": "Google"})");
  MyADManager::StaticShowReviewIOS();
  MyADManager::StaticShowReviewIOS();
  EXPECT_EQ(m->ReviewIOSJiShu(), 2);
  KeyValueStore::SetInt("Coin", 5);
  // The iOS review count goes back to 0 together with the stored coins, so clearing the save
  // clears it too.
  m->ClearSave();
  EXPECT_FALSE(KeyValueStore::HasKey("Coin"));
  EXPECT_EQ(m->ReviewIOSJiShu(), 0);
  // No consent page in the scene: the manager changes alone.
  m->VivoGameSet();
  // The edition changes even though the missing consent page is logged as an error.
  EXPECT_EQ(m->aDType, ADType::Vivo);
  EXPECT_FALSE(m->isVivoJuHe);
  EXPECT_TRUE(h.Logs().ContainsError("缺失 PrivacyPolicyView"));
  m->CloseMusic();
  EXPECT_FALSE(Audio::MusicOn());
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0);
  m->OpenMusic();
  EXPECT_TRUE(Audio::MusicOn());
  EXPECT_FLOAT_EQ(Audio::MusicVolume(), 1);
  m->SetRewardIsStandBY(true);
  EXPECT_TRUE(m->IsRewardStandBY);
  EXPECT_FALSE(m->NextRewardIsInterView());
}

TEST_F(AdRules, EditorInitStandsInForThePlugin) {
  FakeCanvas canvas;
  ShellPeers::Get().overseasCanvas = [&] { return &canvas; };
  Start(R"({"aDType": "HonorHaiWai"})");
  // The scene's own start may already have talked to the canvas, so only what EditorInit sends is
  // compared, in its order. The plug-in itself must see no call.
  canvas.got.clear();
  m->EditorInit();
  EXPECT_EQ(canvas.got, (Names{"SetPara:0|com.playbox.game", "SetCountry:US,refresh", "SetAppList:"}));
  EXPECT_EQ(TakeCalls(), Names{});
}
