/*
 * Checks the helpers that go with drag play: two drags that count contacts towards a finish, a
 * bubble that bursts, and objects that are fenced in, spring or rub. CompanionTest loads them all
 * into one scene, with or without a progress bar. A counting drag adds 0.1 per contact, updates
 * its pictures and the bar, and at 1.0 cheers and moves a step manager on twice. The waits sit
 * just before and just after the expected moments, so changing a delay in the drags means changing
 * the sums here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/touch/ClickBoom.h"
#include "src/interaction/drags/DragItemGuide.h"
#include "src/interaction/drags/DragItemRangeArea.h"
#include "src/interaction/drags/DragItemRub.h"
#include "src/interaction/repeats/DragWithFloatValue.h"
#include "src/interaction/repeats/DragWithFloatValue2.h"
#include "src/interaction/repeats/FloatValueDrag.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "tests/src/interaction/ToolkitScene.h"

namespace {

// The three steps wait 100 s, longer than any test here runs, so each change of currentIndex comes
// from a drag. Wipe has no finMsgDelayTime while Reveal has 2, which sets the gap between their
// two moves.
std::string CompanionScene(bool withBar) {
  std::string kids = R"(
    {"id": 10, "name": "Steps", "rect": {}, "components": [{"UIInteractiveManager": {"ShakeWhenDisable2": false, "AutoPlayFirst": false}}],
     "children": [{"id": 11, "name": "A", "rect": {}, "components": [{"DelayOneTime": {"delayTime": 100}}]},
                  {"id": 12, "name": "B", "rect": {}, "components": [{"DelayOneTime": {"delayTime": 100}}]},
                  {"id": 13, "name": "C", "rect": {}, "components": [{"DelayOneTime": {"delayTime": 100}}]}]},
    {"id": 20, "name": "Crumbs", "rect": {}, "components": [{"Image": {}}]},
    {"id": 21, "name": "Clean", "rect": {}, "components": [{"Image": {}}]},
    {"id": 22, "name": "Hint", "rect": {}, "components": [{"Image": {}}]},
    {"id": 23, "name": "Wipe", "rect": {}, "components": [{"DragWithFloatValue2": {"UI": {"ref": 10}, "displayItems": [{"ref": 21}],
       "hideItems": [{"ref": 20}], "guideUI": {"ref": 22}}}]},
    {"id": 24, "name": "Reveal", "rect": {}, "components": [{"DragWithFloatValue": {"UI": {"ref": 10}, "targetItem": {"ref": 21},
       "isToDisplay": true, "finMsgDelayTime": 2}}]},
    {"id": 30, "name": "Bubble", "rect": {"position": [300, 0], "size": [80, 80]},
     "components": [{"Image": {}}, {"ClickBoom": {"soundName": "chuxian", "effectPrefab": {"ref": 31}}}]},
    {"id": 31, "name": "Pop", "active": false, "rect": {}},
    {"id": 40, "name": "Corner1", "rect": {"position": [-200, 200]}},
    {"id": 41, "name": "Corner2", "rect": {"position": [200, -200]}},
    {"id": 42, "name": "Boxed", "rect": {"size": [50, 50]},
     "components": [{"DragItemRangeArea": {"leftTop": {"ref": 40}, "rightBottom": {"ref": 41}}}]},
    {"id": 43, "name": "Springy", "rect": {"position": [-300, -200], "size": [50, 50]}, "components": [{"DragItemGuide": {}}]},
    {"id": 44, "name": "Picture", "rect": {"size": [50, 50]}},
    {"id": 45, "name": "Rubbed", "rect": {}, "components": [{"DragItemRub": {"displayTran": {"ref": 44}}}]},
    {"id": 46, "name": "Knob", "rect": {"position": [0, -300], "size": [60, 60]}, "components": [{"Image": {}}, {"PointerDown": {}}]})";
  if (withBar) kids += "," + ProgressBarJson();
  return CanvasScene(kids);
}

class CompanionTest : public ::testing::Test {
 protected:
  // May be called again within one test. The new scene replaces the old one, so steps is looked up
  // afresh and component pointers from before the call must not be used.
  void Load(bool withBar = true) {
    ASSERT_TRUE(h.LoadSceneText("Comp", CompanionScene(withBar)));
    h.Frame();
    steps = h.Find("Canvas/Steps")->GetComponent<UIInteractiveManager>();
  }
  // Expects a CanvasGroup to be there. The scene text gives these objects none, so it works only
  // once the code under test has added one.
  float Alpha(const char* path) { return h.Find(path)->GetComponent<CanvasGroup>()->Alpha(); }
  int Count(const std::string& sound) {
    auto p = Played();
    return static_cast<int>(std::count(p.begin(), p.end(), sound));
  }
  PlayHarness h;
  UIInteractiveManager* steps = nullptr;
};

}  // namespace

TEST_F(CompanionTest, WipingEndsAtTheTenthContactWithBothMovesOnTogether) {
  Load();
  auto* wipe = h.Find("Canvas/Wipe")->GetComponent<DragWithFloatValue2>();
  wipe->Play();
  EXPECT_TRUE(steps->isPlaying());
  EXPECT_TRUE(Shown(h.Find("Canvas/Hint")));
  ProgressBar* bar = ProgressBar::Instance();
  for (int i = 0; i < 9; ++i) {
    wipe->FloatValueAdd();
    // Gives the slider time to reach its new value; after the fourth contact, for example, it
    // reads 0.4.
    h.Seconds(0.25);
    // Shown from zero at the first contact only: the bar climbs.
    EXPECT_NEAR(bar->slider->Value(), 0.1f * static_cast<float>(i + 1), 1e-4);
  }
  // The picture to be hidden fades against the value: 1 - 0.9 leaves 0.1.
  EXPECT_NEAR(Alpha("Canvas/Crumbs"), 0.1f, 1e-4);
  EXPECT_EQ(steps->currentIndex, 0);
  wipe->FloatValueAdd();
  EXPECT_FLOAT_EQ(wipe->Value(), 1.0f);
  EXPECT_FALSE(Shown(h.Find("Canvas/Hint")));
  EXPECT_FALSE(Shown(h.FindAny("Canvas/Crumbs")));
  EXPECT_TRUE(Shown(h.Find("Canvas/Clean")));
  h.Seconds(0.55);
  EXPECT_EQ(Count("小成功"), 1);
  EXPECT_EQ(steps->currentIndex, 0);
  // This makes 1.05 s since the tenth contact, just past the second at which the manager moves on;
  // at 0.55 s it was still on step 0.
  h.Seconds(0.5);
  // finMsgDelayTime 0: both moves in one moment, 1 s after the finish.
  EXPECT_EQ(steps->currentIndex, 2);
  // Calls after the finish change nothing until the step is played again.
  wipe->FloatValueAdd();
  h.Seconds(1.5);
  EXPECT_EQ(steps->currentIndex, 2);
  EXPECT_EQ(Count("小成功"), 1);
}

TEST_F(CompanionTest, RevealSpacesItsTwoMovesOnAndLogsOnceWithoutABar) {
  Load(false);
  // The manager is started by hand because this test never plays the drag itself.
  steps->Play();
  auto* reveal = h.Find("Canvas/Reveal")->GetComponent<DragWithFloatValue>();
  EXPECT_EQ(Alpha("Canvas/Clean"), 0);
  for (int i = 0; i < 10; ++i) reveal->FloatValueAdd();
  h.Seconds(0.2);
  EXPECT_EQ(Alpha("Canvas/Clean"), 1);
  EXPECT_EQ(h.Logs().Count("DragWithFloatValue: no ProgressBar"), 1);
  // The waits add up to 1.05 s, then 2.95 s, then 3.15 s. The first move comes at 1 s and the
  // second finMsgDelayTime = 2 s later, at 3 s, so the middle check falls just short of it.
  h.Seconds(0.85);
  EXPECT_EQ(steps->currentIndex, 1);
  h.Seconds(1.9);
  EXPECT_EQ(steps->currentIndex, 1);
  h.Seconds(0.2);
  EXPECT_EQ(steps->currentIndex, 2);
}

// Both drags through the contacts and the finish they share, called by name as the scenes call them:
// one value step per contact, the cheer once, the bar hidden (the picture drag at once, the list drag
// with the cheer), finEvent with the second move on, and nothing more from later contacts.
TEST_F(CompanionTest, BothDragsCountAndFinishAlike) {
  // Holds the two points in which the drags differ; everything else in the loop has to be the same
  // for both.
  struct Row {
    const char* path;
    bool barHidesAtOnce;
    double finDelay;  // from the first move on to the second, finEvent with it
  };
  for (const Row& r : {Row{"Canvas/Reveal", true, 2}, Row{"Canvas/Wipe", false, 0}}) {
    SCOPED_TRACE(r.path);
    Load();
    steps->Play();
    auto* drag = h.Find(r.path)->GetComponent<FloatValueDrag>();
    ASSERT_TRUE(drag);
    std::vector<float> values;
    int fins = 0;
    // Rounded with Near, because the values are running sums and are compared exactly below.
    drag->valueChangeEvent.AddListener([&](float v) { values.push_back(Near(v)); }, drag);
    drag->finEvent.AddListener([&] { ++fins; }, drag);
    // The second row runs in the same harness, so its cheers are counted from this baseline.
    const int cheers = Count("小成功");
    // Two calls more than needed: the value list must still end at the tenth entry.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(InvokeMethod(drag, "FloatValueAdd", {}));
    EXPECT_EQ(values, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
    EXPECT_FLOAT_EQ(drag->Value(), 1.0f);
    EXPECT_EQ(ProgressBar::Instance()->isShowing, !r.barHidesAtOnce);
    h.Seconds(0.55);
    EXPECT_FALSE(ProgressBar::Instance()->isShowing);
    EXPECT_EQ(Count("小成功"), cheers + 1);
    h.Seconds(0.5);
    EXPECT_EQ(steps->currentIndex, r.finDelay == 0 ? 2 : 1);
    EXPECT_EQ(fins, r.finDelay == 0 ? 1 : 0);
    // Brings the time since the finish to 3.05 s for the picture drag, past its second move at 1 +
    // 2 s. For the list drag it adds nothing.
    h.Seconds(r.finDelay);
    EXPECT_EQ(steps->currentIndex, 2);
    EXPECT_EQ(fins, 1);
    InvokeMethod(drag, "FloatValueAdd", {});
    // Longer than the 3 s a whole finish can take, so a second finish set off by the late contact
    // would show up in the checks below.
    h.Seconds(3.5);
    EXPECT_EQ(values.size(), 10u);
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(Count("小成功"), cheers + 1);
    EXPECT_EQ(steps->currentIndex, 2);
  }
}

TEST_F(CompanionTest, BubbleBurstsOnceHoweverOftenTouched) {
  Load();
  h.Tap("Canvas/Bubble");
  // The pointer leaves and comes back, so the second tap also brings a new entry onto the bubble.
  h.MoveTo(ScreenOf({0, 0, 0}));
  h.MoveTo("Canvas/Bubble");
  h.Tap("Canvas/Bubble");
  h.Seconds(0.6);
  EXPECT_EQ(Count("chuxian"), 1);
  EXPECT_EQ(Alpha("Canvas/Bubble"), 0);
  int pops = 0;
  for (int i = 0; i < h.Find("Canvas")->GetTransform()->ChildCount(); ++i)
    pops += h.Find("Canvas")->GetTransform()->GetChild(i)->GetObject()->Name().rfind("Pop", 0) == 0;
  // The template is a canvas child named Pop too, so 2 means the template and a single copy.
  EXPECT_EQ(pops, 2);
}

// A bubble popped over a toy: while it shrinks away, the next tap there is the toy's.
TEST(ClickBoomTest, APoppedBubbleLetsTheNextTapThroughToWhatLiesUnderIt) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Boom", CanvasScene(R"(
    {"id": 10, "name": "Toy", "rect": {"size": [120, 120]}, "components": [{"Image": {}}, {"PointerDown": {}}]},
    {"id": 11, "name": "Bubble", "rect": {"size": [80, 80]}, "components": [{"Image": {}}, {"ClickBoom": {}}]})")));
  h.Frame();
  // Both objects are centred on the same point and the bubble comes later in the canvas, so it
  // lies on top and takes the first tap.
  h.Tap(ScreenOf({0, 0, 0}));
  EXPECT_FALSE(h.Logs().ContainsExact("Pointer down Toy")) << "the first tap pops the bubble";
  h.Tap(ScreenOf({0, 0, 0}));
  EXPECT_TRUE(h.Logs().ContainsExact("Pointer down Toy"));
  EXPECT_EQ(h.Logs().Count("Pointer down Bubble"), 1);
}

TEST_F(CompanionTest, RangeSpringAndRubMoveTheirObjects) {
  Load();
  Transform* boxed = h.Find("Canvas/Boxed")->GetTransform();
  // The corners fence in x and y from -2 to 2, so x = 5 is pulled back to 2 while y = 1 is left
  // alone.
  boxed->SetPosition({5, 1, 0});
  h.Frame();
  EXPECT_NEAR(boxed->Position().x, 2, 1e-4);
  EXPECT_NEAR(boxed->Position().y, 1, 1e-4);
  // No spring while a finger is at work (down on something that takes it; a palm resting on nothing
  // does not count); the 3 s limit still counts from the skipped turn.
  Transform* springy = h.Find("Canvas/Springy")->GetTransform();
  h.Press(ScreenOf({-6, 2, 0}), 7);
  h.Seconds(3.5);
  h.Press("Canvas/Knob");
  // At 6.2 s the turn due at 6 s has been passed over because the knob is held. The next comes 3 s
  // after that one, at 9 s: at 8.7 s the scale is still 1, at 9.05 s it has changed.
  h.Seconds(2.7);
  EXPECT_NEAR(springy->LocalScale().x, 1, 1e-4);
  h.Release();
  h.Seconds(2.5);
  EXPECT_NEAR(springy->LocalScale().x, 1, 1e-4);
  h.Seconds(0.35);
  EXPECT_NE(springy->LocalScale().x, 1.0f);
  h.Find("Canvas/Rubbed")->GetComponent<DragItemRub>()->AnimPlay();
  // Within 0.45 s the rub has sounded twice and brought the picture back to its starting place.
  h.Seconds(0.45);
  EXPECT_EQ(Count("shua"), 2);
  EXPECT_EQ(h.Find("Canvas/Picture")->GetTransform()->AsRect()->AnchoredPosition(), Vec2(0, 0));
}
