/*
 * Loads one scene of screen-fitting components under chosen screen sizes and orientations and
 * compares the resulting positions, sizes, scales and alphas with fixed numbers. Load builds a new
 * harness into run, and Rect, Alpha and ExpectBar look objects up in the harness run holds at that
 * moment, so Load has to come first. The table test checks the layout a load gives; the others
 * raise MyADEvent, load the scene a second time or call the bar's view directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Screen.h"
#include "engine/object/EventBus.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/adapt/BangScreenView.h"
#include "src/core/MyADEvent.h"
#include "tests/src/core/CoreScene.h"

namespace {

// A 1920x1080 canvas with every adaptation component, and the notch bar on a root canvas of its own.
std::string AdaptScene() {
  // The UIMargin on U names no direction and is still expected to move down from the top edge, so
  // U covers the default; N covers "Null", which must not move.
  return R"({"objects": [
    {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]},
    {"id": 2, "name": "Canvas", "rect": {},
     "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}},
                    {"CanvasScaler": {"referenceResolution": [1920, 1080]}}, {"PointerReceiver": {}}],
     "children": [
       {"name": "Only", "rect": {}, "components": [{"BangScreenView2": {}}]},
       {"name": "TopBar", "rect": {"size": [1000, 120], "position": [0, 400]}, "components": [{"LiuHaiSuoJin": {}}]},
       {"name": "L", "rect": {"position": [-800, 0]}, "components": [{"UIMargin": {"direction": "Left"}}]},
       {"name": "R", "rect": {"position": [800, 0]}, "components": [{"UIMargin": {"direction": "Right"}}]},
       {"name": "U", "rect": {"position": [0, 500]}, "components": [{"UIMargin": {}}]},
       {"name": "D", "rect": {"position": [0, -500]}, "components": [{"UIMargin": {"direction": "Down"}}]},
       {"name": "N", "rect": {"position": [5, 5]}, "components": [{"UIMargin": {"direction": "Null"}}]},
       {"name": "BG", "rect": {"size": [1920, 1080]}, "components": [{"UIScaleWithScreen": {}}]},
       {"name": "BGTall", "rect": {"size": [1920, 1080]}, "components": [{"UIScaleWithScreen": {"scaleWidth": false, "scaleHeight": true}}]}]},
    {"id": 3, "name": "NotchCanvas", "rect": {},
     "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}},
                    {"CanvasScaler": {"referenceResolution": [1920, 1080]}}],
     "children": [{"id": 4, "name": "Bang", "rect": {"size": [0, 9]},
                   "components": [{"Image": {}}, {"BangScreenView": {"BGImg": {"ref": 5}, "lineHeight": 9}}],
                   "children": [{"id": 5, "name": "Bar", "rect": {"size": [300, 10]}, "components": [{"Image": {}}]}]}]}]})";
}

// Expected results for one screen: notched drives Only and the margins, bar the notch bar, cut the
// narrowing of TopBar.
struct ScreenCase {
  int w, h;
  ScreenOrientation orientation;
  bool notched, bar, cut;
  float scaleX, scaleY;
};

class AdaptationTest : public ::testing::Test {
 protected:
  // A fresh run each time: the bar is kept once per run.
  void Load(int w, int hgt, ScreenOrientation o) {
    // Destroys the old harness before the next is constructed; the assignment alone would build
    // the new one while the old one is still alive.
    run.reset();
    run = std::make_unique<PlayHarness>(CoreAssets());
    PlayHarness& h = *run;
    h.SetScreenSize(w, hgt);
    Screen::SetOrientation(o);
    ASSERT_TRUE(h.LoadSceneText("Adapt", AdaptScene())) << h.Logs().Dump();
    h.Frame();
    ASSERT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  }
  UIRect* Rect(const std::string& path) { return run->FindAny(path)->GetTransform()->AsRect(); }
  float Alpha(const std::string& path) {
    auto* g = run->FindAny(path)->GetComponent<CanvasGroup>();
    return g ? g->Alpha() : 1;
  }
  // The numbers fit a bar 64 high and the scene's lineHeight of 9: shown, the image sits at 64/2 +
  // 4.5 = 36.5 and the view at -(64 + 4) = -68; hidden, the height is 0, which leaves 4.5 and -4.
  void ExpectBar(bool bar) {
    EXPECT_EQ(Alpha("NotchCanvas/Bang"), bar ? 1 : 0);
    const Vec2 view = Rect("NotchCanvas/Bang")->AnchoredPosition();
    const Vec2 bg = Rect("NotchCanvas/Bang/Bar")->AnchoredPosition();
    EXPECT_EQ(view.x, 0);
    EXPECT_EQ(view.y, bar ? -68 : -4);
    EXPECT_FLOAT_EQ(bg.y, bar ? 36.5f : 4.5f);
    EXPECT_EQ(Rect("NotchCanvas/Bang/Bar")->SizeDelta(), Vec2(300, bar ? 64 : 0));
    EXPECT_EQ(Rect("NotchCanvas/Bang")->AnchorMin(), Vec2(0, 1));
    EXPECT_EQ(Rect("NotchCanvas/Bang")->AnchorMax(), Vec2(1, 1));
  }
  std::unique_ptr<PlayHarness> run;
};

}  // namespace

TEST_F(AdaptationTest, ScreensTable) {
  // Looks run up at each call, because Load replaces the harness for every case and a stored
  // reference would dangle.
  auto h = [this]() -> PlayHarness& { return *run; };
  const auto P = ScreenOrientation::Portrait, L = ScreenOrientation::LandscapeLeft;
  // The scales fit 1 plus the excess of the screen's ratio over 1920x1080's, never below 1:
  // 2340/1080 - 1920/1080 + 1 = 1.38889 in width, 2340/1080 - 1080/1920 + 1 = 2.60417 in height.
  // Rows that differ only in orientation show that the bar needs Portrait as well as a tall
  // screen, while the scales follow the size alone.
  const ScreenCase cases[] = {
      {2340, 1080, L, true, false, true, 1.38889f, 1},  {2340, 1080, P, true, false, true, 1.38889f, 1},
      {1080, 2340, P, true, true, false, 1, 2.60417f},  {1080, 2340, L, true, false, false, 1, 2.60417f},
      {1080, 1920, P, false, false, false, 1, 2.21528f}, {2160, 1080, L, false, false, false, 1.22222f, 1},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.orientation == P ? " portrait" : " landscape"));
    Load(c.w, c.h, c.orientation);
    EXPECT_EQ(Alpha("Canvas/Only"), c.notched ? 1 : 0);
    ExpectBar(c.bar);
    // Both ends lose 64 on a wide notched screen: 1000 - 2 * 64 = 872.
    EXPECT_EQ(Rect("Canvas/TopBar")->SizeDelta(), Vec2(c.cut ? 872 : 1000, 120));
    EXPECT_EQ(Rect("Canvas/TopBar")->AnchoredPosition(), Vec2(0, 400));
    // Left, right and bottom move inwards by 64, so L goes from -800 to -736; the top moves by 25
    // only.
    const float m = c.notched ? 64 : 0;
    EXPECT_EQ(Rect("Canvas/L")->AnchoredPosition(), Vec2(-800 + m, 0));
    EXPECT_EQ(Rect("Canvas/R")->AnchoredPosition(), Vec2(800 - m, 0));
    EXPECT_EQ(Rect("Canvas/U")->AnchoredPosition(), Vec2(0, c.notched ? 475 : 500));
    EXPECT_EQ(Rect("Canvas/D")->AnchoredPosition(), Vec2(0, -500 + m));
    EXPECT_EQ(Rect("Canvas/N")->AnchoredPosition(), Vec2(5, 5));
    EXPECT_NEAR(h().FindAny("Canvas/BG")->GetTransform()->LocalScale().x, c.scaleX, 1e-4f);
    EXPECT_NEAR(h().FindAny("Canvas/BGTall")->GetTransform()->LocalScale().y, c.scaleY, 1e-4f);
    EXPECT_EQ(h().FindAny("Canvas/BGTall")->GetTransform()->LocalScale().x, 1);
  }
}

TEST_F(AdaptationTest, TheBarFollowsUpdateHeightAndOnlyThatName) {
  Load(2340, 1080, ScreenOrientation::LandscapeLeft);
  PlayHarness& h = *run;
  ExpectBar(false);
  h.SetScreenSize(1080, 2340);
  Screen::SetOrientation(ScreenOrientation::Portrait);
  // The screen is already tall and upright here, so a bar that reacted to any MyADEvent would show
  // up now.
  MyADEvent::ShowBanner();
  ExpectBar(false);
  MyADEvent::UpdateHeight();
  ExpectBar(true);
  // Upside down is no place for the bar.
  Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
  MyADEvent::UpdateHeight();
  ExpectBar(false);
}

TEST_F(AdaptationTest, TheBarIsKeptOncePerRun) {
  Load(1080, 2340, ScreenOrientation::Portrait);
  PlayHarness& h = *run;
  EXPECT_EQ(EventBus::ListenerCount<MyADEvent>(), 1u);
  // The second load brings another Bang with it; one listener and one view must remain, and the
  // remaining bar must still answer UpdateHeight.
  ASSERT_TRUE(h.LoadSceneText("Adapt", AdaptScene()));
  h.Frames(2);
  EXPECT_EQ(h.Logs().ErrorCount(), 0) << h.Logs().Dump();
  EXPECT_EQ(EventBus::ListenerCount<MyADEvent>(), 1u);
  int bars = 0;
  for (BangScreenView* v : FindComponents<BangScreenView>()) bars += v ? 1 : 0;
  EXPECT_EQ(bars, 1);
  MyADEvent::UpdateHeight();
  ExpectBar(true);
}

TEST_F(AdaptationTest, LandscapeFormOfTheBar) {
  Load(2340, 1080, ScreenOrientation::LandscapeRight);
  PlayHarness& h = *run;
  auto* view = h.FindAny("NotchCanvas/Bang")->GetComponent<BangScreenView>();
  // Called directly, this shows the bar even in landscape, with the upright form's offsets moved
  // to x: -68 for the view, 36.5 and a width of 64 for the image.
  view->UpdateWidth();
  EXPECT_EQ(Rect("NotchCanvas/Bang")->AnchoredPosition(), Vec2(-68, 0));
  EXPECT_EQ(Rect("NotchCanvas/Bang/Bar")->AnchoredPosition(), Vec2(36.5f, 0));
  EXPECT_EQ(Rect("NotchCanvas/Bang/Bar")->SizeDelta().x, 64);
  EXPECT_EQ(Alpha("NotchCanvas/Bang"), 1);
}
