/*
 * Drives the victory view of a fixture scene through its static Instance: opening the panel,
 * stopping it, leaving by the next button, and the variant that opens photo mode first and shows
 * the panel once that closes. Time is stepped after these calls, since the panels take a while to
 * appear or vanish. The last test needs no fixture and checks that a call by name on
 * VictoryViewCtrl does no more than log.
 */
#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/dressup/DisplayWithSS.h"
#include "src/scenes/VictoryView.h"
#include "src/scenes/VictoryViewCtrl.h"
#include "tests/src/scenes/ScenesTestSupport.h"

// The victory panel of a generic level, with and without photo mode.
namespace {

class VictoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.RunBuildList());
    ASSERT_TRUE(h.LoadSceneFile(std::string(PLAYBOX_TEST_FIXTURES) + "/scenes/victory.json", "A"));
    h.Frame();
    // Read after the first frame, by which time the view has registered itself.
    view = VictoryView::Instance.Get();
    ASSERT_TRUE(view);
    // Forgets the sounds of loading, so the play counts start from the test's own calls.
    Audio::Silent()->ClearEvents();
  }
  bool PanelShown() { return view->GetObject()->GetComponent<ViewDisplay>()->isShowing(); }
  // The effects start switched off, and FindAny returns them all the same.
  SceneObject* Fx(int i) { return h.FindAny("Canvas/Victory/Fx" + std::to_string(i)); }

  PlayHarness h{SceneAssets()};
  VictoryView* view = nullptr;
};

}  // namespace

TEST_F(VictoryTest, VictoryShowsThePanelWithItsSoundAndEffects) {
  EXPECT_FALSE(Fx(1)->ActiveSelf());
  EXPECT_FALSE(Fx(2)->ActiveSelf());
  DestroyNow(view->GetObject()->GetComponent<DisplayWithSS>());  // shown all the same without it
  view->Victory();
  EXPECT_EQ(PlayCount("成功通关"), 1);
  EXPECT_TRUE(Fx(1)->ActiveSelf());
  EXPECT_TRUE(Fx(1)->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_TRUE(Fx(2)->ActiveSelf());  // no system: only switched on
  h.Seconds(1.5);
  EXPECT_TRUE(PanelShown());

  // The effect is switched off within the call itself, whereas the panel is given 1.5 s to go.
  view->Stop();
  EXPECT_FALSE(Fx(1)->ActiveSelf());
  h.Seconds(1.5);
  EXPECT_FALSE(PanelShown());
}

TEST_F(VictoryTest, NextPressedTwiceLoadsTheNextSceneOnce) {
  view->Victory();
  h.Seconds(1.5);
  ASSERT_TRUE(h.Tap("Canvas/Victory/group_1_Scale/Next"));
  // One frame is enough for the loader to exist; unlike the start scene's button, this one has no
  // long wait.
  h.Frame();
  MySceneLoader* loader = MySceneLoader::SceneLoaderInstance().Get();
  ASSERT_TRUE(loader && loader->Loading);
  // The fade covers the screen by now, so the second press comes by the button's action itself.
  view->ToMap();
  EXPECT_EQ(SceneChangesOfTheLoad(h, *loader), 1);
  EXPECT_EQ(Scenes::ActiveSceneName(), "B");
}

TEST_F(VictoryTest, PhotoModeInsteadOfThePanelThenThePanelWhenItCloses) {
  view->VictoryWithSrceenShotModel();
  EXPECT_TRUE(view->GetObject()->GetComponent<DisplayWithSS>()->IsActive);
  h.Seconds(1.5);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(h.Find("Canvas/PhotoPanel/group_1_Fade/Close"));
  // The close button must be almost opaque before the tap, which shows that the fade-in is over.
  EXPECT_GT(CanvasGroup::GroupAlpha(h.Find("Canvas/PhotoPanel/group_1_Fade/Close")), 0.9f);
  ASSERT_TRUE(h.Tap("Canvas/PhotoPanel/group_1_Fade/Close"));
  h.Seconds(1.5);
  EXPECT_TRUE(PanelShown());
  // Still none after the panel has opened, so the photo route never plays the success sound that
  // Victory() does.
  EXPECT_EQ(PlayCount("成功通关"), 0);
}

TEST(VictoryViewCtrlTest, ShowFromTheSceneOnlyLogs) {
  Harness h;
  ASSERT_TRUE(h.LoadSceneText("A", R"({"objects": [{"id": 1, "name": "Ctrl", "components": [{"VictoryViewCtrl": {}}]}]})"));
  h.Frame();
  ASSERT_TRUE(VictoryViewCtrl::Instance);
  EXPECT_TRUE(CallByName(h.Find("Ctrl"), "Show"));
  EXPECT_EQ(h.Logs().Count("Victory"), 1);
  // Together with the single log line, this shows that the call works in a scene that has no
  // VictoryView.
  EXPECT_EQ(h.Logs().ErrorCount(), 0);
}
