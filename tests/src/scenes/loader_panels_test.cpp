#include <gtest/gtest.h>

#include "engine/device/DesktopPlugin.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/NativeADLoadAnim.h"
#include "tests/src/scenes/ScenesTestSupport.h"

// Which loading panel a load by name shows, per edition, and how long the native-ad panel holds.
namespace {

class LoaderPanelTest : public ::testing::Test {
 protected:
  // Scene A with an ad manager of these fields (StartSceneName "A", MapSceneName "Map").
  void Start(const std::string& fields) {
    ASSERT_TRUE(h.RunBuildList());
    ASSERT_TRUE(h.LoadSceneText("A", R"({"objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]},
      {"id": 2, "name": "MyADManager", "components": [{"MyADManager": )" + fields + R"(}]}]})"));
    h.Frame();
    ad = MyADManager::Instance();
    ASSERT_TRUE(ad);
    ad->StartSceneName = "A";
  }
  MySceneLoader* Loader() { return MySceneLoader::SceneLoaderInstance().Get(); }
  bool Native() { return LoaderPartShown(h, "SceneLoader(Clone)/LoadingScreen/yuanSheng"); }
  bool Generic() { return LoaderPartShown(h, "SceneLoader(Clone)/LoadingScreen/tongYong"); }
  // Loads the scene and answers which panel showed between the fades, "native" or "generic".
  std::string PanelOfLoad(const std::string& scene) {
    MySceneLoader::LoadScene(scene);
    h.Seconds(1.2);
    std::string panel = Native() ? "native" : Generic() ? "generic" : "none";
    EXPECT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
    EXPECT_EQ(Scenes::ActiveSceneName(), scene);
    return panel;
  }
  // Seconds from the start of a load until the loading screen goes.
  double HoldOfLoad(const std::string& scene) {
    const double start = Clock::UnscaledTime();
    MySceneLoader::LoadScene(scene);
    EXPECT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }, 60));
    return Clock::UnscaledTime() - start;
  }

  PlayHarness h{SceneAssets()};
  MyADManager* ad = nullptr;
};

}  // namespace

TEST_F(LoaderPanelTest, PanelChoicePerEdition) {
  struct Case {
    const char* fields;
    std::vector<std::pair<const char*, const char*>> loads;  // scene, panel
  };
  const std::vector<Case> cases = {
      // Google and Honor show native ads; the map is in the native list by default.
      {R"({"aDType": "Google"})", {{"B", "generic"}, {"Map", "native"}}},
      {R"({"aDType": "Honor", "isSkipFirstNativeAD": true})", {{"Map", "generic"}, {"B", "generic"}, {"Map", "native"}}},
      {R"({"aDType": "Honor", "isSkipAllNativeAD": true})", {{"Map", "generic"}}},
      {R"({"aDType": "Google", "IsHideAllAD": true})", {{"Map", "generic"}}},
      // Tencent shows no native ads between scenes.
      {R"({"aDType": "Tencent"})", {{"Map", "generic"}}},
      // Oppo: back to the map from a level, though the edition shows none otherwise.
      {R"({"aDType": "Oppo"})", {{"Map", "generic"}, {"Map", "generic"}, {"B", "generic"}, {"Map", "native"}, {"A", "generic"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    h.Restart();
    Start(c.fields);
    for (auto& [scene, panel] : c.loads) {
      SCOPED_TRACE(scene);
      EXPECT_EQ(PanelOfLoad(scene), panel);
    }
  }
}

TEST_F(LoaderPanelTest, HonorOverseasWithoutAReadyNativeAdAsksForOne) {
  Start(R"({"aDType": "HonorHaiWai"})");
  ad->isNativeADReady = false;
  DesktopPlugin::Get().ClearCalls();
  EXPECT_EQ(PanelOfLoad("Map"), "generic");
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("IsNativeReady"), 1);
}

TEST_F(LoaderPanelTest, SceneInTheReviewListAsksForTheReview) {
  Start(R"({"aDType": "Google", "theNamesShowReview": ["b"]})");
  DesktopPlugin::Get().ClearCalls();
  EXPECT_EQ(PanelOfLoad("B"), "generic");
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("showReview"), 1);
}

TEST_F(LoaderPanelTest, NativePanelHoldsUntilItIsDone) {
  Start(R"({"aDType": "Google"})");
  DesktopPlugin::Get().ClearCalls();
  // Fade 1 s while the panel counts its 4 s, so the panel ends the hold, not the 1.5 s.
  double held = HoldOfLoad("Map");
  EXPECT_GT(held, 4.0);
  EXPECT_LT(held, 5.5);
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("showNative"), 1);
  EXPECT_GE(DesktopPlugin::Get().CountCalls("closeNative"), 1);
}

TEST_F(LoaderPanelTest, RestartAfterAFinishedNativePanelGoesOnWithoutAHold) {
  Start(R"({"aDType": "Google"})");
  ASSERT_GT(HoldOfLoad("Map"), 4.0);
  ASSERT_EQ(Loader()->MinimumLoadingScreenSeconds, 0);
  // The restart keeps the panel and the finished hold: once the old scene has faded out, the loading
  // screen neither waits for its own fade-in nor holds, so the load ends a few frames after 1 s.
  const double start = Clock::UnscaledTime();
  MySceneLoader::ReStart();
  bool nativeShown = false;
  ASSERT_TRUE(FramesUntil(h, [&] {
    nativeShown = nativeShown || Native();
    return !Loader()->Loading;
  }));
  const double took = Clock::UnscaledTime() - start;
  EXPECT_GT(took, 1.0);
  EXPECT_LT(took, 1.3);
  EXPECT_TRUE(nativeShown);
  EXPECT_FALSE(Generic());
  EXPECT_EQ(Scenes::ActiveSceneName(), "Map");
}

TEST_F(LoaderPanelTest, NativePanelWaitingForContinueHoldsUntilThePress) {
  Start(R"({"aDType": "Google", "IsAutoPassLoading": false})");
  MySceneLoader::LoadScene("Map");
  h.Seconds(8);
  EXPECT_TRUE(Loader()->Loading);
  EXPECT_TRUE(Native());
  ASSERT_TRUE(LoaderPartShown(h, "SceneLoader(Clone)/LoadingScreen/yuanSheng/JiXu"));
  ASSERT_TRUE(h.Tap("SceneLoader(Clone)/LoadingScreen/yuanSheng/JiXu"));
  ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }, 3));
  EXPECT_EQ(Scenes::ActiveSceneName(), "Map");
}

TEST_F(LoaderPanelTest, MissingOrInactiveNativePanelFallsBackToTheGenericHold) {
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    h.Restart();
    Start(R"({"aDType": "Google"})");
    MySceneLoader::LoadScene("B");
    ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
    SceneObject* panel = h.FindAny("SceneLoader(Clone)/LoadingScreen/yuanSheng");
    auto* native = panel->GetComponent<NativeADLoadAnim>();
    if (variant == 0)
      DestroyNow(native);
    else
      native->SetEnabled(false);
    double held = HoldOfLoad("Map");
    EXPECT_NEAR(held, 4.5, 0.1);  // 1 + 1 + 1.5 + 1
    EXPECT_TRUE(h.Logs().Contains("the native-ad panel is missing or off"));
  }
}

TEST_F(LoaderPanelTest, AdHooksAtTheStartAndTheEndOfEveryLoad) {
  Start(R"({"aDType": "Tencent"})");
  DesktopPlugin::Get().ClearCalls();
  MySceneLoader::LoadScene("B");
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("HideBanner"), 1);
  // The end hook runs once the target is active and the loading screen has gone, not before.
  bool endedEarly = false;
  ASSERT_TRUE(FramesUntil(h, [&] {
    if (Loader()->Loading && DesktopPlugin::Get().CountCalls("ShowBanner") > 0) endedEarly = true;
    return !Loader()->Loading;
  }));
  EXPECT_FALSE(endedEarly);
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
  EXPECT_FALSE(LoaderPartShown(h, "SceneLoader(Clone)/LoadingScreen"));
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("HideBanner"), 1);
  EXPECT_EQ(DesktopPlugin::Get().CountCalls("ShowBanner"), 1);
}
