/*
 * Checks the ways out of a scene: SceneChangeCtrl's calls through the loader, the reload button
 * with its own transition, objects kept across scenes, and the quit button. Advertising is
 * observed indirectly, through log lines and the calls recorded by the desktop plugin.
 * WithAdManager loads a scene that holds both the ad manager of the wanted edition and the
 * controller, and sets nav to that controller, so it has to run before nav is used.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/ui/SceneTransition.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/MyADManager.h"
#include "src/scenes/GameSceneRunManager.h"
#include "src/scenes/SceneChangeCtrl.h"
#include "src/scenes/closedemo.h"
#include "tests/src/scenes/ScenesTestSupport.h"

// The story game's scene changes, the reload button, the kept run object and the quit button.
namespace {

class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.RunBuildList()); }
  void WithAdManager(const std::string& edition) {
    // The edition is pasted into the JSON as the value of aDType, so it must be one of the names
    // the manager's field accepts.
    ASSERT_TRUE(h.LoadSceneText("A", R"({"objects": [{"name": "MyADManager", "components": [{"MyADManager": {"aDType": ")" +
                                         edition + R"("}}]}, {"name": "Nav", "components": [{"SceneChangeCtrl": {}}]}]})"));
    h.Frame();
    nav = h.Find("Nav")->GetComponent<SceneChangeCtrl>();
  }
  PlayHarness h{SceneAssets()};
  SceneChangeCtrl* nav = nullptr;
};

}  // namespace

TEST_F(NavigationTest, HonorAsksForTheAggregatedInterstitialOnlyForLevelThree) {
  struct Case {
    const char* edition;
    const char* scene;
    bool juHe, admob;
  };
  // Honor with LV3 asks for the aggregated ad and Honor with another scene for the other kind; the
  // remaining editions ask for neither.
  for (const Case& c : {Case{"Honor", "LV3", true, false}, Case{"Honor", "LV2", false, true},
                        Case{"Google", "LV3", false, false}, Case{"Oppo", "LV2", false, false}}) {
    SCOPED_TRACE(std::string(c.edition) + " " + c.scene);
    // Each case gets a restarted harness, so no ad manager or loader from the case before takes
    // part. The build list and nav must then be set up again.
    h.Restart();
    ASSERT_TRUE(h.RunBuildList());
    WithAdManager(c.edition);
    // Drops what the setup logged, so the texts found below come from ToScence.
    h.Logs().Clear();
    bool callRan = false;
    MySuperInvoke::Run(0.1f, [&] { callRan = true; });
    // The story scenes are not in this build: the delayed calls are cancelled all the same.
    nav->ToScence(c.scene);
    h.Seconds(0.2);
    EXPECT_FALSE(callRan);
    EXPECT_EQ(h.Logs().Contains("聚合广告"), c.juHe);
    EXPECT_EQ(h.Logs().Contains("谷歌广告"), c.admob);
  }
}

TEST_F(NavigationTest, HonorInterstitialComesAfterTheLoadHasStarted) {
  WithAdManager("Honor");
  DesktopPlugin::Get().ClearCalls();
  bool asked = false, loadingWhenAsked = false;
  // Starts at -1 so that a request that never came can't be taken for one made with no banner
  // hidden.
  int bannerHidesWhenAsked = -1;
  // The sink looks at the state at the very moment the ad line is logged. After ToScence has
  // returned, the order of load start and ad request could no longer be told.
  const int sink = Log::AddSink([&](const LogEntry& e) {
    if (e.text != "谷歌广告") return;
    asked = true;
    loadingWhenAsked = MySceneLoader::SceneLoaderInstance() && MySceneLoader::SceneLoaderInstance()->Loading;
    bannerHidesWhenAsked = DesktopPlugin::Get().CountCalls("HideBanner");
  });
  nav->ToScence("B");
  // The sink holds references to local variables, so it must be removed before they go out of
  // scope.
  Log::RemoveSink(sink);
  // No frame has run yet: the load start, the banner's hiding and the ad request all happen inside
  // ToScence.
  EXPECT_TRUE(asked);
  EXPECT_TRUE(loadingWhenAsked);
  EXPECT_EQ(bannerHidesWhenAsked, 1);  // the loader's start hook ran first
  ASSERT_TRUE(FramesUntil(h, [&] { return !MySceneLoader::SceneLoaderInstance()->Loading; }));
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
}

TEST_F(NavigationTest, StoryMapAndOpeningGoThroughTheLoader) {
  WithAdManager("Google");
  nav->ToMap();
  // Neither story scene is in the build list, so the loader's error text serves to show which name
  // was asked for.
  EXPECT_TRUE(h.Logs().ContainsError("no scene \"DiTu\""));
  nav->ToStart();
  EXPECT_TRUE(h.Logs().ContainsError("no scene \"KaiChang\""));
  nav->ToScence("B");
  ASSERT_TRUE(MySceneLoader::SceneLoaderInstance());
  ASSERT_TRUE(FramesUntil(h, [&] { return !MySceneLoader::SceneLoaderInstance()->Loading; }));
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
}

TEST_F(NavigationTest, ReloadButtonKeepsThePendingCallsAndReloadsWithItsOwnFade) {
  ASSERT_TRUE(h.LoadSceneText("A", R"({"objects": [
    {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]},
    {"id": 2, "name": "Canvas", "rect": {}, "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}],
     "children": [{"name": "Reload", "rect": {"size": [200, 100]}, "components": [{"Image": {}}, {"Button": {}}, {"ReloadScene": {}}]}]}]})"));
  h.Frame();
  // A Ref can still be tested after its object is destroyed, and turns false then; a plain pointer
  // could not be used below.
  Ref<SceneObject> before(h.Find("Canvas/Reload"));
  bool callRan = false;
  // Due at 0.3 s, while the reload is in progress. The same call before a load through
  // MySceneLoader would be cancelled.
  MySuperInvoke::Run(0.3f, [&] { callRan = true; });
  ASSERT_TRUE(h.Tap("Canvas/Reload"));
  EXPECT_TRUE(SceneTransition::Instance()->IsRunning());
  h.Seconds(3);
  EXPECT_TRUE(callRan);  // the platform's transition cancels nothing
  EXPECT_FALSE(MySceneLoader::SceneLoaderInstance());  // not through the loader
  EXPECT_EQ(Scenes::ActiveSceneName(), "A");
  EXPECT_FALSE(before);
  EXPECT_TRUE(h.Find("Canvas/A"));  // the scene from its file again
}

TEST_F(NavigationTest, RunObjectsAreKeptAndShareTheFirstPressFlag) {
  ASSERT_TRUE(h.LoadSceneText("A", R"({"objects": [{"name": "Run1", "components": [{"GameSceneRunManager": {}}]}]})"));
  h.Frame();
  EXPECT_TRUE(GameSceneRunManager::IsFirstClickExitBtn());
  // Writes through the returned reference to the one flag that all run objects share. Starting
  // Run2 in the next scene must not set it back to true.
  GameSceneRunManager::IsFirstClickExitBtn() = false;
  ASSERT_TRUE(h.LoadSceneText("B", R"({"objects": [{"name": "Run2", "components": [{"GameSceneRunManager": {}}]}]})"));
  h.Frame();
  EXPECT_TRUE(h.Find("Run1"));
  EXPECT_TRUE(h.Find("Run2"));
  EXPECT_FALSE(GameSceneRunManager::IsFirstClickExitBtn());
  // An empty scene leaves nothing but kept objects, so finding Run2 shows that it outlives its own
  // scene.
  ASSERT_TRUE(h.LoadSceneText("A", R"({"objects": []})"));
  EXPECT_TRUE(h.Find("Run2"));
}

TEST_F(NavigationTest, QuitButtonQuits) {
  SceneObject::Create("Quit")->AddComponent<closedemo>()->CloseDemo();
  EXPECT_TRUE(Device::QuitRequested());
}
