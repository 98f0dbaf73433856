/*
 * Plays the ready-made controls through simulated pointer input and checks what this does to their
 * rectangles, tints and listeners. The fixture wraps a test's JSON children in the shared canvas,
 * loads the scene into its harness and runs one frame. A test then fetches controls by path, sends
 * presses, drags and releases, and reads the state back. The literal coordinates are screen pixels
 * and rest on two facts: one canvas unit is one pixel here, and the canvas centre lies at (667,
 * 375).
 */
#include <gtest/gtest.h>

#include "TestHandlers.h"
#include "UITestScenes.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/object/UIRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace ui_test;

namespace {

// GoogleTest builds a new fixture for each test, so the harness and its scene start fresh. The
// journal is a function static that outlives them, which is why SetUp empties it.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before Load, because a scene may name Tapper by its registered string.
    RegisterTestHandlers();
    Journal().clear();
  }
  void Load(const std::string& children) {
    // A failing ASSERT returns from Load alone, so the test body would still run on after it.
    ASSERT_TRUE(h.LoadSceneText("Controls", CanvasScene(children))) << h.Logs().Dump();
    h.Frame();
  }
  PlayHarness h;
};

// A 400 x 300 view over 1200 units of content, with a vertical bar beside it.
const char* kScrollView = R"(
  {"id": 10, "name": "View", "rect": {"size": [400, 300]},
   "components": [{"Image": {}}, {"RectMask": {}},
                  {"ScrollRect": {"content": {"ref": 11}, "horizontal": false, "verticalScrollbar": {"ref": 20}}}],
   "children": [
     {"id": 11, "name": "Content", "rect": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 1200]},
      "children": [{"name": "Row", "rect": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 100]},
                    "components": [{"Image": {}}, {"Button": {}}]}]}]},
  {"id": 20, "name": "Bar", "rect": {"position": [230, 0], "size": [20, 300]},
   "components": [{"Image": {}}, {"Scrollbar": {"handleRect": {"ref": 22}, "direction": "BottomToTop"}}],
   "children": [{"id": 22, "name": "Handle", "rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]}, "components": [{"Image": {}}]}]})";

}  // namespace

// The content can travel 1200 - 300 = 900 units. AnchoredPosition().y is 0 at the top, where the
// normalized position is 1, and 900 at the bottom, where it is 0.
TEST_F(Controls, ScrollViewDraggedKeepsGoingWithInertiaThenStops) {
  Load(kScrollView);
  UIRect* content = h.Find("Canvas/View/Content")->GetRect();
  auto* view = h.Find("Canvas/View")->GetComponent<ScrollRect>();
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 1e-5f);  // at the top
  std::vector<Vec2> values;
  view->onValueChanged.AddListener([&](Vec2 v) { values.push_back(v); });
  h.Press({667, 300});
  h.DragTo({667, 500}, 5);  // a quick flick up
  float atRelease = content->AnchoredPosition().y;
  // It follows the finger from where the drag began: the first 40 px step took it past the threshold.
  EXPECT_NEAR(atRelease, 200 - 40, 0.01f);
  h.Release();
  float y1 = content->AnchoredPosition().y;
  h.Frames(10);
  float y10 = content->AnchoredPosition().y;
  EXPECT_GT(y1, atRelease);
  EXPECT_GT(y10 - y1, 50.0f);  // still moving after the finger left
  h.Frames(10);
  // Compares two equal spans of ten frames, so the check does not depend on the exact rate of
  // slowing.
  EXPECT_LT(content->AnchoredPosition().y - y10, y10 - y1);  // slowing down
  h.Seconds(6);
  // Exactly zero, not merely small: the motion has to end, and the five extra frames below must
  // leave the position unchanged.
  EXPECT_EQ(view->Velocity().y, 0);
  float rest = content->AnchoredPosition().y;
  EXPECT_LE(rest, 900.01f);  // never beyond the bottom of the content for good
  h.Frames(5);
  EXPECT_EQ(content->AnchoredPosition().y, rest);
  ASSERT_FALSE(values.empty());
  // The last value heard matches the resting place, so listeners are told of the inertia's
  // movement too and not just of the drag.
  EXPECT_NEAR(values.back().y, view->VerticalNormalizedPosition(), 1e-5f);
  EXPECT_LT(values.back().y, 1.0f);
}

TEST_F(Controls, ScrollViewPulledPastItsEdgeStretchesAndSpringsBack) {
  Load(kScrollView);
  UIRect* content = h.Find("Canvas/View/Content")->GetRect();
  h.Press({667, 400});
  // The content already sits at its top edge, so pulling it down makes AnchoredPosition().y
  // negative.
  h.DragTo({667, 250}, 10);  // pulls the top of the content down into the view
  float pulled = content->AnchoredPosition().y;
  EXPECT_LT(pulled, -20.0f);
  EXPECT_GT(pulled, -140.0f);  // less than the finger moved: the edge resists
  h.Release();
  h.Seconds(1);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(Controls, ScrollbarAndScrollViewSetEachOther) {
  Load(kScrollView);
  auto* view = h.Find("Canvas/View")->GetComponent<ScrollRect>();
  auto* bar = h.Find("Canvas/Bar")->GetComponent<Scrollbar>();
  EXPECT_NEAR(bar->Size(), 0.25f, 1e-4f);  // 300 of 1200
  EXPECT_NEAR(bar->Value(), 1, 1e-4f);
  // From bar to view: value 0 is the bottom, so the content goes to 1200 - 300 = 900, with no
  // frame run in between.
  bar->SetValue(0);
  EXPECT_NEAR(h.Find("Canvas/View/Content")->GetRect()->AnchoredPosition().y, 900, 0.01f);
  view->SetNormalizedPosition({0, 0.5f});
  h.Frame();
  EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
  UIRect* handle = h.Find("Canvas/Bar/Handle")->GetRect();
  // The handle covers 0.25 of the bar and slides through the other 0.75. At value 0.5 its lower
  // edge is 0.75 * 0.5 = 0.375 and its upper edge 0.375 + 0.25 = 0.625.
  EXPECT_NEAR(handle->AnchorMin().y, 0.375f, 1e-4f);
  EXPECT_NEAR(handle->AnchorMax().y, 0.625f, 1e-4f);
  // Dragging the handle scrolls the view.
  h.Press(h.ScreenPointOf("Canvas/Bar/Handle"));
  // The handle is 75 px long on a 300 px bar, which leaves 112.5 px below it when it is in the
  // middle. A pull of 300 px overshoots that, and the value must stop at 0.
  h.DragTo(h.ScreenPointOf("Canvas/Bar/Handle") + Vec2{0, -300}, 5);
  h.Release();
  EXPECT_NEAR(bar->Value(), 0, 1e-4f);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(Controls, ADragThatStartsOnAButtonInAScrollViewScrollsAndCancelsTheButton) {
  Load(kScrollView);
  int clicks = 0;
  h.Find("Canvas/View/Content/Row")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Vec2 row = h.ScreenPointOf("Canvas/View/Content/Row");
  h.Tap(row);
  EXPECT_EQ(clicks, 1);
  h.Press(row);
  // Four steps of 15 px: the drag begins on the first and the content follows the other 45, hence
  // the bound of 30 below. The row travels with the finger, so the release still lands on the
  // button; it is the drag that takes the click away, not the finger leaving.
  h.DragTo(row + Vec2{0, 60}, 4);
  h.Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(h.Find("Canvas/View/Content")->GetRect()->AnchoredPosition().y, 30.0f);
}

TEST_F(Controls, SliderKeepsItsValueInRangeAndSpeaksOnlyOnAChange) {
  Load(R"(
    {"id": 10, "name": "Slider", "rect": {"size": [400, 40]},
     "components": [{"Image": {}}, {"Slider": {"value": 5, "maxValue": 10, "fillRect": {"ref": 12}}}],
     "children": [{"id": 11, "name": "Area", "rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]},
                   "children": [{"id": 12, "name": "Fill", "rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]},
                                 "components": [{"Image": {}}]}]}]})");
  auto* s = h.Find("Canvas/Slider")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(s->Value(), 5);  // the range came after the value in the file
  UIRect* fill = h.Find("Canvas/Slider/Area/Fill")->GetRect();
  // The fill's right anchor is the value's share of the range: 5 / 10 = 0.5.
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.5f);
  std::vector<float> heard;
  s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // 15 is cut to 10 and heard, 10 again changes nothing and stays silent, -3 is cut to 0 and
  // heard: two entries for three calls.
  s->SetValue(15);
  s->SetValue(10);
  s->SetValue(-3);
  EXPECT_EQ(heard, (std::vector<float>{10, 0}));
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0);
  s->wholeNumbers = true;
  s->SetValue(2.6f);
  EXPECT_FLOAT_EQ(s->Value(), 3);
  // Pressing at 30% of the way along sets 3, dragging to 80% sets 8.
  h.Press({467 + 120, 375});
  EXPECT_FLOAT_EQ(s->Value(), 3);
  // The slider is 400 px wide and starts at 667 - 200 = 467, so 320 px along is 0.8 of the range
  // of 10.
  h.DragTo({467 + 320, 375}, 4);
  EXPECT_FLOAT_EQ(s->Value(), 8);
  h.Release();
  EXPECT_EQ(heard.back(), 8);
}

TEST_F(Controls, ButtonsClickOnlyWhileInteractableAndTintWhilePressed) {
  Load(R"({"name": "Group", "rect": {"size": [300, 300]}, "components": [{"CanvasGroup": {}}],
           "children": [{"name": "Go", "rect": {"size": [200, 100]}, "components": [{"Image": {}}, {"Button": {}}]}]})");
  auto* b = h.Find("Canvas/Group/Go")->GetComponent<Button>();
  auto* g = h.Find("Canvas/Group/Go")->GetComponent<Graphic>();
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  h.Press("Canvas/Group/Go");
  EXPECT_EQ(g->Tint(), b->pressedColor);
  EXPECT_EQ(g->GetColor(), Color::White());  // the tint leaves the colour alone
  h.Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(g->Tint(), b->normalColor);
  b->interactable = false;
  h.Tap("Canvas/Group/Go");
  EXPECT_EQ(g->Tint(), b->disabledColor);
  b->interactable = true;
  // The button's own flag is true again, so now the group above is what blocks it.
  // IsInteractable() takes both into account and is false although b->interactable is true.
  h.Find("Canvas/Group")->GetComponent<CanvasGroup>()->interactable = false;
  h.Tap("Canvas/Group/Go");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b->IsInteractable());
  EXPECT_EQ(h.Find("Canvas/Group/Go")->GetOrAddComponent<Button>(), b);
}

TEST_F(Controls, ToggleFlipsOnClickAndShowsItsMarkOnlyWhileOn) {
  Load(R"({"id": 10, "name": "Toggle", "rect": {"size": [100, 100]},
           "components": [{"Image": {}}, {"Toggle": {"graphic": {"ref": 11}}}],
           "children": [{"id": 11, "name": "Check", "rect": {"size": [60, 60]}, "components": [{"Image": {"raycastTarget": false}}]}]})");
  auto* t = h.Find("Canvas/Toggle")->GetComponent<Toggle>();
  auto* mark = h.Find("Canvas/Toggle/Check")->GetComponent<Graphic>();
  std::vector<bool> heard;
  t->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  EXPECT_TRUE(t->IsOn());
  // The mark is shown and hidden through the alpha of its tint.
  EXPECT_EQ(mark->Tint().a, 1);
  h.Tap("Canvas/Toggle");
  EXPECT_FALSE(t->IsOn());
  EXPECT_EQ(mark->Tint().a, 0);
  // The toggle is already off, so this call must not reach the listener; heard holds just the two
  // taps.
  t->SetIsOn(false);
  h.Tap("Canvas/Toggle");
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// Listener has neither a rectangle nor an image to be hit, so what lands in the journal comes from
// Mark, called by its registered name with the bound arg.
TEST_F(Controls, EventTriggerCallsWhatTheSceneBound) {
  Load(R"({"id": 10, "name": "Pad", "rect": {"size": [200, 200]},
           "components": [{"Image": {}},
                          {"EventTrigger": {"onPress": [{"target": {"ref": 11}, "method": "Mark", "arg": "pressed"}],
                                            "onClick": [{"target": {"ref": 11}, "method": "Mark", "arg": "clicked"}],
                                            "onDragBegin": [{"target": {"ref": 11}, "method": "Mark", "arg": "dragged"}]}}]},
          {"id": 11, "name": "Listener", "components": [{"Tapper": {}}]})");
  Journal().clear();
  h.Tap("Canvas/Pad");
  h.Press("Canvas/Pad");
  // The first of three steps of about 17 px begins the drag. The finger ends 50 px from the
  // centre, still on the pad, which reaches 100 px each way. Here the same object is pressed and
  // dragged, so the release counts as a click as well, unlike for the button in the scroll view.
  h.DragTo(h.ScreenPointOf("Canvas/Pad") + Vec2{50, 0}, 3);
  h.Release();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Listener:pressed", "Listener:clicked", "Listener:pressed",
                                                 "Listener:dragged", "Listener:clicked"}));
}
