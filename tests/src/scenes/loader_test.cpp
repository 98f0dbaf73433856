/*
 * Runs scene loads frame by frame in a test harness and checks what shows on the screen, which
 * scene ends up active and what becomes of pending delayed calls. LoaderTest starts from scene A
 * of the build list, and Timeline turns a whole load into a table of first times that the timing
 * tests compare with each other. Loader() may be null before a load has been requested, so the
 * tests that change the loader's fields call LoadScene first.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "src/core/MySuperInvoke.h"
#include "src/publishing/NativeADLoadAnim.h"
#include "tests/src/scenes/ScenesTestSupport.h"

namespace {

class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.RunBuildList());
    h.Frame();
  }
  MySceneLoader* Loader() { return MySceneLoader::SceneLoaderInstance().Get(); }
  // Gives 0 for a clear image and also when there is no loader, no image or an inactive one, so 0
  // means that nothing covers the screen. Waiting for 0 makes sense only once a fade is known to
  // have begun.
  float FadeAlpha() {
    MySceneLoader* l = Loader();
    if (!l || !l->FadeImage || !l->FadeImage->GetObject()->ActiveInHierarchy()) return 0;
    return l->FadeImage->GetColor().a;
  }
  bool ScreenShown() { return LoaderPartShown(h, "SceneLoader(Clone)/LoadingScreen"); }

  // Frames until the load ends, noting the first time each thing became true.
  std::map<std::string, double> Timeline(double seconds = 20) {
    // Reading a missing key with [] gives 0, so a step that never happened shows up in the checks
    // as a time of 0 s.
    std::map<std::string, double> at;
    // Unscaled time keeps this clock running when a test sets the time scale to 0.
    const double start = Clock::UnscaledTime();
    auto note = [&](const std::string& what, bool now) {
      if (now && !at.count(what)) at[what] = Clock::UnscaledTime() - start;
    };
    bool wasShown = false;
    while (Clock::UnscaledTime() - start < seconds) {
      h.Frame();
      note("screen", ScreenShown());
      note("covered", FadeAlpha() >= 1);
      note("screen clear", ScreenShown() && FadeAlpha() == 0);
      // Any scene other than A counts as the target, so this time means something only for a load
      // that starts from A.
      note("target active", Scenes::ActiveSceneName() != "A");
      // The fade is also at 1 when the screen is first covered. Waiting for the clear screen makes
      // this the second cover, at the end of the hold.
      if (at.count("screen clear")) note("covered again", FadeAlpha() >= 1);
      // The loading screen is also absent before it first appears, so its going counts only after
      // an earlier frame has shown it.
      note("screen gone", wasShown && !ScreenShown());
      note("done", !Loader()->Loading);
      // The alpha is 0 before the load's first fade as well, hence the wait for "done".
      if (at.count("done")) note("faded in", FadeAlpha() == 0);
      wasShown = wasShown || ScreenShown();
      if (at.count("faded in")) break;
    }
    return at;
  }

  PlayHarness h{SceneAssets()};
};

constexpr double kFrame = 1.0 / 60;

}  // namespace

TEST_F(LoaderTest, GenericLoadFadesShowsTheGenericPanelHoldsAndFadesIn) {
  bool cancelledCallRan = false;
  // Half a second is less than the 1 s fade-out, so the call would come due while A is still
  // active. That it never runs shows that the request itself cancels it, not the unloading of A.
  MySuperInvoke::Run(0.5f, [&] { cancelledCallRan = true; });
  // A call whose owner outlives the scene goes with the scene all the same.
  SceneObject* kept = SceneObject::Create("Kept");
  KeepAcrossScenes(kept);
  MySuperInvoke::Run(kept, 0.5f, [&] { cancelledCallRan = true; });
  MySceneLoader::LoadScene("B");
  MySceneLoader* loader = Loader();
  ASSERT_TRUE(loader);
  EXPECT_TRUE(loader->Loading);
  EXPECT_TRUE(loader->FadingOut);
  EXPECT_EQ(loader->MinimumLoadingScreenSeconds, 1.5f);
  EXPECT_EQ(loader->GetObject()->GetScene(), Scenes::PersistentScene());
  auto at = Timeline();
  EXPECT_FALSE(cancelledCallRan);

  // Fade out 1 s, loading screen fades in 1 s, held 1.5 s from the start of the load, fade out 1 s.
  EXPECT_NEAR(at["covered"], 1.0, 3 * kFrame);
  EXPECT_NEAR(at["screen"], at["covered"], kFrame);
  EXPECT_NEAR(at["screen clear"], 2.0, 3 * kFrame);
  EXPECT_GT(at["target active"], at["screen clear"]);
  EXPECT_LT(at["target active"], at["screen clear"] + 0.5);
  // What is left of the 1.5 s hold plus the 1 s fade-out gives 2.5 s. Counted from the request,
  // the screen clears at 2.0 s, is covered again at 4.5 s, and the new scene is clear at 5.5 s.
  EXPECT_NEAR(at["covered again"] - at["screen clear"], 2.5, 3 * kFrame);
  EXPECT_NEAR(at["screen gone"], at["covered again"], 2 * kFrame);
  EXPECT_NEAR(at["done"], at["screen gone"], kFrame);
  EXPECT_NEAR(at["faded in"] - at["done"], 1.0, 3 * kFrame);
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
  EXPECT_FALSE(LoaderPartShown(h, "SceneLoader(Clone)/Fade"));
  EXPECT_EQ(loader->Progress, 1);
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST_F(LoaderTest, GenericPanelIsShownAndTheNativeOneHiddenBetweenScenes) {
  MySceneLoader::LoadScene("B");
  // The loading screen came on at about 1.0 s and is still fading in, but its panels are already
  // set.
  h.Seconds(1.5);
  EXPECT_TRUE(ScreenShown());
  EXPECT_TRUE(LoaderPartShown(h, "SceneLoader(Clone)/LoadingScreen/tongYong"));
  EXPECT_FALSE(LoaderPartShown(h, "SceneLoader(Clone)/LoadingScreen/yuanSheng"));
  // The bar fills over the hold.
  h.Seconds(1.5);
  // About 3.0 s have passed since the request. The hold runs from about 2.0 s to 3.5 s, so the bar
  // is some two thirds of the way through it, past half but not full.
  float fill = h.FindAny("SceneLoader(Clone)/LoadingScreen/tongYong/Fill")->GetComponent<Image>()->FillAmount();
  EXPECT_GT(fill, 0.5f);
  EXPECT_LT(fill, 1.0f);
}

TEST_F(LoaderTest, SceneMissingFromTheBuildListStartsNothing) {
  bool callRan = false;
  MySuperInvoke::Run(0.2f, [&] { callRan = true; });
  MySceneLoader::LoadScene("Nowhere");
  EXPECT_TRUE(h.Logs().ContainsError("MySceneLoader: no scene \"Nowhere\" in the build list"));
  EXPECT_FALSE(Loader());
  h.Seconds(0.5);
  EXPECT_FALSE(callRan);  // the scene stays; its delayed calls are cancelled all the same
  EXPECT_EQ(Scenes::ActiveSceneName(), "A");

  // With a loader in place: no fade, no Loading, and a later load still works.
  MySceneLoader::LoadScene("B");
  FramesUntil(h, [&] { return !Loader()->Loading; });
  MySceneLoader::LoadScene("Nowhere");
  MySceneLoader::LoadScene(42);
  EXPECT_FALSE(Loader()->Loading);
  EXPECT_TRUE(h.Logs().ContainsError("MySceneLoader: no build index 42 in the build list"));
  MySceneLoader::LoadScene("A");
  EXPECT_TRUE(Loader()->Loading);
  ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
  EXPECT_EQ(Scenes::ActiveSceneName(), "A");
}

TEST_F(LoaderTest, EmptyNameLoadsBuildIndexZero) {
  // Going to B first makes the return to A visible; without it the last check would pass with no
  // load at all.
  MySceneLoader::LoadScene("B");
  ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
  MySceneLoader::LoadScene("");
  ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
  EXPECT_EQ(Scenes::ActiveSceneName(), "A");
}

TEST_F(LoaderTest, SecondRequestWhileLoadingOnlyChangesThePanelAndTheHold) {
  MySceneLoader::LoadScene("B");
  MySceneLoader* loader = Loader();
  // An odd value, so that the 1.5 s found after the second request must have been written by that
  // request.
  loader->MinimumLoadingScreenSeconds = 5;
  bool callRan = false;
  MySuperInvoke::Run(0.2f, [&] { callRan = true; });
  MySceneLoader::LoadScene("Map");  // cancels the call and sets the generic hold again
  EXPECT_EQ(loader->MinimumLoadingScreenSeconds, 1.5f);
  // The running load keeps its first target: the request for Map does not replace B, nor is it
  // queued for later.
  ASSERT_TRUE(FramesUntil(h, [&] { return !loader->Loading; }));
  EXPECT_FALSE(callRan);
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
}

TEST_F(LoaderTest, ChangeDuringTheLastFadeInSnapsToTheFadeColour) {
  MySceneLoader::LoadScene("B");
  ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
  // Loading goes false when the last fade-in starts, not when it ends. Half a second into that 1 s
  // fade the alpha is near 0.5, which the two bounds bracket.
  h.Seconds(0.5);
  EXPECT_GT(FadeAlpha(), 0.3f);
  EXPECT_LT(FadeAlpha(), 0.7f);
  MySceneLoader::LoadScene("A");
  h.Frame();
  // The new load doesn't fade on from 0.5: one frame later the image is opaque, and one more frame
  // brings up the loading screen.
  EXPECT_EQ(FadeAlpha(), 1.0f);
  h.Frame();
  EXPECT_TRUE(ScreenShown());
}

TEST_F(LoaderTest, RestartByBuildIndexRaisesTheStartEventAndKeepsThePanel) {
  MySceneLoader::LoadScene("B");
  ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
  int starts = 0;
  Loader()->loadStartEvent.AddListener([&] { ++starts; });
  // The hold and the two panels are set to values that a load by name would overwrite with the
  // generic ones. ReStart has to leave all of them alone.
  Loader()->MinimumLoadingScreenSeconds = 0.25f;
  Loader()->tongYong->SetActive(false);
  Loader()->yuanSheng->SetActive(true);
  MySceneLoader::ReStart();
  // No frame has run since ReStart, so the event is raised inside the call.
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Loader()->MinimumLoadingScreenSeconds, 0.25f);
  h.Seconds(1.5);
  EXPECT_TRUE(LoaderPartShown(h, "SceneLoader(Clone)/LoadingScreen/yuanSheng"));
  EXPECT_FALSE(LoaderPartShown(h, "SceneLoader(Clone)/LoadingScreen/tongYong"));
  ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
}

TEST_F(LoaderTest, StoppedGameClockNeitherStallsNorSpeedsALoad) {
  Clock::SetTimeScale(0);
  MySceneLoader::LoadScene("B");
  auto at = Timeline();
  // The same 4.5 s as with a running clock: 1 s out, 1 s in, then 2.5 s of hold and fade.
  EXPECT_NEAR(at["done"], 4.5, 0.1);
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
}

TEST_F(LoaderTest, LoadingSceneModeShowsTheLoadingSceneBetween) {
  MySceneLoader::LoadScene("B");
  ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
  Loader()->UseSceneForLoadingScreen = true;
  MySceneLoader::LoadScene("Map");
  h.Seconds(1.1);
  EXPECT_EQ(Scenes::ActiveSceneName(), "Loading");
  EXPECT_TRUE(h.Find("LoadingSceneMark"));
  // In this mode the Loading scene takes the place of the loader's own panel, so the two must not
  // show together.
  EXPECT_FALSE(ScreenShown());
  ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
  EXPECT_EQ(Scenes::ActiveSceneName(), "Map");
}

TEST_F(LoaderTest, SceneWithItsOwnLoaderKeepsTheRunningOne) {
  MySceneLoader::LoadScene("WithLoader");
  MySceneLoader* running = Loader();
  ASSERT_TRUE(FramesUntil(h, [&] { return !running->Loading; }));
  // The pointer was taken before the scene change. Equality shows that the shared instance was not
  // swapped, IsAlive that its object was not destroyed, and the count that the loader which came
  // with the scene is gone.
  EXPECT_EQ(Loader(), running);
  EXPECT_TRUE(IsAlive(running));
  EXPECT_EQ(CountComponents<MySceneLoader>(true), 1);
  EXPECT_EQ(Scenes::ActiveSceneName(), "WithLoader");
  ASSERT_TRUE(FramesUntil(h, [&] { return FadeAlpha() == 0; }));
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}

TEST_F(LoaderTest, LoaderAskingForVRModeFadesThroughItsImage) {
  ASSERT_TRUE(h.LoadSceneText("A", R"({"objects": [
    {"id": 10, "name": "VRLoader", "rect": {}, "components": [{"Canvas": {"renderMode": "ScreenSpaceOverlay"}},
       {"MySceneLoader": {"FadeImage": {"ref": 11}, "UseSceneForLoadingScreen": false, "VRMode": true}}],
     "children": [{"id": 11, "name": "Fade", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                   "components": [{"Image": {}}]}]}]})"));
  // Exactly one error is expected: the loader reports the mode, turns VRMode off and goes on with
  // its plain fade image.
  EXPECT_EQ(h.Logs().ErrorCount(), 1);
  EXPECT_TRUE(h.Logs().ContainsError("MySceneLoader: VR mode is not supported"));
  MySceneLoader::LoadScene("B");
  // The name has no "(Clone)" ending, so the loader placed in the scene was used and none was made
  // from a template.
  ASSERT_EQ(Loader()->Name(), "VRLoader");
  EXPECT_FALSE(Loader()->VRMode);
  h.Seconds(0.5);
  EXPECT_GT(FadeAlpha(), 0.3f);
  ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
}

TEST_F(LoaderTest, PortraitScreenTakesThePortraitTemplate) {
  // The size has to be set before the first load, because that is when the loader is made and its
  // template picked.
  h.SetScreenSize(750, 1334);
  MySceneLoader::LoadScene("B");
  ASSERT_TRUE(Loader());
  EXPECT_EQ(Loader()->Name(), "SceneLoaderPortrait(Clone)");
}

TEST_F(LoaderTest, HideBoundByNameHidesTheSharedLoader) {
  MySceneLoader::LoadScene("B");
  ASSERT_TRUE(FramesUntil(h, [&] { return !Loader()->Loading; }));
  ASSERT_TRUE(CallByName(Loader()->GetObject(), "Hide", {}, true));
  EXPECT_FALSE(Loader()->GetObject()->ActiveSelf());
}

// Uses its own harness instead of the fixture, since the assets root must lack the loader
// template. The delayed call is cancelled even though no load can follow, and the current scene
// stays as it was.
TEST(LoaderWithoutTemplate, NoLoaderMeansNoSceneChangeButTheCallsAreCancelled) {
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/scenes";  // no resources folder here
  PlayHarness h{o};
  Scenes::SetBuildList({"A", "B"});
  ASSERT_TRUE(h.LoadSceneText("A", R"({"objects": [{"name": "Here"}]})"));
  h.Frame();
  bool callRan = false;
  MySuperInvoke::Run(0.2f, [&] { callRan = true; });
  MySceneLoader::LoadScene("B");
  EXPECT_FALSE(MySceneLoader::SceneLoaderInstance());
  EXPECT_TRUE(h.Logs().ContainsError("MySceneLoader_横屏"));
  h.Seconds(1);
  EXPECT_FALSE(callRan);
  EXPECT_EQ(Scenes::ActiveSceneName(), "A");
  EXPECT_TRUE(h.Find("Here"));
}
