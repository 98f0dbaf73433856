/*
 * Checks where UI rectangles land, from scene text down to screen pixels and world units. Scenes
 * built from kRects or written inline are loaded into a PlayHarness, objects are looked up by
 * path, and their world corners are measured directly or projected through the main camera. Other
 * tests change the screen size, convert finger points back to rectangle space, and add or remove
 * canvases while the scene runs. The scaler test needs no scene, since it calls the scale
 * computation on a bare CanvasScaler.
 */
#include <gtest/gtest.h>

#include "UITestScenes.h"
#include "engine/render/Screen.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/object/UIRect.h"
#include "engine/render/Camera.h"
#include "engine/render/RectUtility.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Four rectangles: a corner, an inset stretch, the opposite corner, and one nested in a stretched half.
const char* kRects = R"(
  {"name": "Corner", "rect": {"anchors": [0, 0, 0, 0], "pivot": [0, 0], "position": [10, 20], "size": [100, 50]}},
  {"name": "Inset", "rect": {"anchors": [0, 0, 1, 1], "size": [-20, -40]}},
  {"name": "TopRight", "rect": {"anchors": [1, 1, 1, 1], "pivot": [1, 1], "position": [-5, -5], "size": [200, 100]}},
  {"name": "Bottom", "rect": {"anchors": [0, 0, 1, 0.5], "pivot": [0, 0], "size": [0, 0]},
   "children": [{"name": "Tab", "rect": {"anchors": [0.5, 1, 0.5, 1], "pivot": [0.5, 1], "position": [0, -10],
                                         "size": [300, 60]}}]})";

// The rectangle of an object on screen in pixels (lower-left origin).
Rect OnScreen(PlayHarness& h, const char* path) {
  // Corners run bottom-left, top-left, top-right, bottom-right, so 0 and 2 are opposite and span
  // the whole rectangle. This holds only while the rectangle is not rotated on screen.
  UIRect* r = h.Find(path)->GetRect();
  auto c = r->WorldCorners();
  Vec2 a = Camera::Main()->WorldToScreenPoint(c[0]).xy(), b = Camera::Main()->WorldToScreenPoint(c[2]).xy();
  return Rect::MinMax(a, b);
}

// The slack of 0.02 pixel absorbs float error from the projection and the 4/3 scale. The label
// names the object when a side is off.
void ExpectRect(Rect got, Rect want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.02f) << what;
  EXPECT_NEAR(got.y, want.y, 0.02f) << what;
  EXPECT_NEAR(got.width, want.width, 0.02f) << what;
  EXPECT_NEAR(got.height, want.height, 0.02f) << what;
}

}  // namespace

// The expected numbers are worked out by hand from the anchors, so a change to kRects needs new
// ones here.
TEST(UILayout, AnchoredRectsLandWhereTheirAnchorsSayOnTwoScreens) {
  struct Case {
    const char* path;
    Rect wide;    // 1334 x 750: one canvas unit per pixel
    Rect square;  // 1000 x 1000: the canvas is 750 x 750 units, 4/3 pixel each
  };
  // The canvas stays 750 units high, so a screen 1000 pixels high gives 1000 / 750 pixels to the
  // unit.
  const float k = 4.0f / 3.0f;
  // TopRight hangs from the upper right corner: 1334 - 5 - 200 = 1129 and 750 - 5 - 100 = 645,
  // while on the square canvas x becomes 750 - 5 - 200 = 545. Tab hangs from the top middle of the
  // lower half, which is 375 high: x is 667 - 150 = 517, or 375 - 150 = 225 on the square, and y
  // is 375 - 10 - 60 = 305 on both.
  const Case cases[] = {
      {"Canvas/Corner", {10, 20, 100, 50}, {10 * k, 20 * k, 100 * k, 50 * k}},
      {"Canvas/Inset", {10, 20, 1314, 710}, {10 * k, 20 * k, 730 * k, 710 * k}},
      {"Canvas/TopRight", {1129, 645, 200, 100}, {545 * k, 645 * k, 200 * k, 100 * k}},
      {"Canvas/Bottom/Tab", {517, 305, 300, 60}, {225 * k, 305 * k, 300 * k, 60 * k}},
  };
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Layout", ui_test::CanvasScene(kRects)));
  h.Frame();
  for (const Case& c : cases) ExpectRect(OnScreen(h, c.path), c.wide, c.path);
  // No frame runs between this change and the measurements below, so the canvas must already be
  // refitted when its rectangles are read.
  h.SetScreenSize(1000, 1000);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);  // square counts as landscape
  for (const Case& c : cases) ExpectRect(OnScreen(h, c.path), c.square, c.path);
  // Sizes in canvas units follow the parent; the nested one keeps its own.
  EXPECT_FLOAT_EQ(h.Find("Canvas/Inset")->GetRect()->Width(), 730);
  // The anchors cover half of the canvas height: 750 / 2 units.
  EXPECT_FLOAT_EQ(h.Find("Canvas/Bottom")->GetRect()->Height(), 375);
  EXPECT_FLOAT_EQ(h.Find("Canvas/Bottom/Tab")->GetRect()->Width(), 300);
}

TEST(UILayout, OneCanvasUnitIsAHundredthOfAWorldUnitOnAnyScreen) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Layout", ui_test::CanvasScene(kRects)));
  // The same corner covers a different number of pixels on some of these screens, yet its size in
  // the world must not move.
  for (auto [w, hgt] : {std::pair{1334, 750}, {2668, 1500}, {1000, 750}, {1920, 1080}}) {
    h.SetScreenSize(w, hgt);
    UIRect* corner = h.Find("Canvas/Corner")->GetRect();
    auto c = corner->WorldCorners();
    EXPECT_NEAR(Vec3::Distance(c[0], c[3]), 1.00f, 1e-4f) << w << "x" << hgt;  // 100 units wide
    EXPECT_NEAR(Vec3::Distance(c[0], c[1]), 0.50f, 1e-4f) << w << "x" << hgt;
  }
}

TEST(UILayout, ScalerMatchesWidthHeightOrABlend) {
  // The settings carry over from one check to the next, so the order of the lines matters.
  CanvasScaler s;
  s.referenceResolution = {1000, 500};
  s.matchWidthOrHeight = 0;
  // Width asks for 2000 / 1000 = 2 and height for 500 / 500 = 1; a match of 0 takes the width's
  // answer alone, 1 the height's.
  EXPECT_FLOAT_EQ(s.ComputeScaleFactor({2000, 500}), 2.0f);
  s.matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(s.ComputeScaleFactor({2000, 500}), 1.0f);
  s.matchWidthOrHeight = 0.5f;  // halfway in log space: the geometric mean
  EXPECT_NEAR(s.ComputeScaleFactor({2000, 500}), std::sqrt(2.0f), 1e-5f);
  s.screenMatchMode = ScreenMatchMode::Expand;
  // The ratios are now 2 and 750 / 500 = 1.5. Expand takes the smaller and Shrink the larger,
  // while the blend of 0.5 still set above would give about 1.73.
  EXPECT_FLOAT_EQ(s.ComputeScaleFactor({2000, 750}), 1.5f);
  s.screenMatchMode = ScreenMatchMode::Shrink;
  EXPECT_FLOAT_EQ(s.ComputeScaleFactor({2000, 750}), 2.0f);
  s.uiScaleMode = ScaleMode::ConstantPixelSize;
  s.scaleFactor = 3;
  // The screen size plays no part in this mode.
  EXPECT_FLOAT_EQ(s.ComputeScaleFactor({2000, 750}), 3.0f);
}

TEST(UILayout, ScreenPointsConvertToRectanglesWithAndWithoutACamera) {
  for (const char* mode : {"\"renderMode\": \"Camera\"", "\"renderMode\": \"Overlay\""}) {
    PlayHarness h;
    ASSERT_TRUE(h.LoadSceneText("Layout", ui_test::CanvasScene(kRects, mode)));
    h.Frame();
    Canvas* canvas = h.Find("Canvas")->GetComponent<Canvas>();
    Camera* cam = canvas->GetCamera();
    // In overlay mode the camera is null and is passed on as it is; the same points must give the
    // same answers either way.
    EXPECT_EQ(cam != nullptr, std::string(mode).find("Camera") != std::string::npos) << mode;
    UIRect* corner = h.Find("Canvas/Corner")->GetRect();
    Vec2 local;
    // One unit is one pixel here and the pivot is the lower-left corner at (10, 20), so (60, 45)
    // becomes (50, 25).
    ASSERT_TRUE(RectUtility::ScreenPointToLocalPointInRectangle(corner, {60, 45}, cam, local)) << mode;
    EXPECT_TRUE(ApproxEqual(local, {50, 25}, 1e-3f)) << mode << " " << local.x << "," << local.y;
    EXPECT_TRUE(RectUtility::RectangleContainsScreenPoint(corner, {15, 25}, cam));
    // The right edge lies at 10 + 100 = 110, so 115 is just past it.
    EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(corner, {115, 25}, cam));
    // The world point of the screen's lower-left corner lies on the canvas plane at the canvas corner.
    Vec3 world;
    UIRect* root = h.Find("Canvas")->GetRect();
    ASSERT_TRUE(RectUtility::ScreenPointToWorldPointInRectangle(root, {0, 0}, cam, world));
    EXPECT_TRUE(ApproxEqual(world, root->WorldCorners()[0], 1e-3f)) << mode;
    // A rectangle seen edge-on is never hit.
    corner->SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectUtility::ScreenPointToLocalPointInRectangle(corner, {60, 45}, cam, local)) << mode;
  }
}

TEST(UILayout, NearestAndRootCanvasAndCanvasesAddedAtRunTime) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Layout", ui_test::CanvasScene(kRects, "\"sortingOrder\": 3")));
  SceneObject* tab = h.Find("Canvas/Bottom/Tab");
  Canvas* root = h.Find("Canvas")->GetComponent<Canvas>();
  EXPECT_EQ(Canvas::Of(tab), root);
  auto* inner = h.Find("Canvas/Bottom")->AddComponent<Canvas>();
  EXPECT_EQ(Canvas::Of(tab), inner);
  EXPECT_EQ(inner->RootCanvas(), root);
  EXPECT_FALSE(inner->IsRootCanvas());
  EXPECT_EQ(inner->EffectiveSortingOrder(), 3);  // draws with its parent until it overrides
  inner->overrideSorting = true;
  inner->sortingOrder = 88;
  // The value stands by itself and is not added to the parent's 3.
  EXPECT_EQ(inner->EffectiveSortingOrder(), 88);
  // A nested canvas keeps its place inside the parent: it is not fitted to the screen.
  EXPECT_FLOAT_EQ(h.Find("Canvas/Bottom")->GetRect()->Height(), 375);
  // The canvas goes at once, so the next lookup must climb to the outer one; inner is not to be
  // used after this.
  DestroyNow(inner);
  EXPECT_EQ(Canvas::Of(tab), root);
}

TEST(UILayout, ACanvasListedBeforeItsCameraIsFittedOnceTheSceneHasLoaded) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Late", R"({"objects": [
    {"name": "Canvas", "rect": {}, "components": [{"Canvas": {}}, {"CanvasScaler": {}}],
     "children": [{"name": "Box", "rect": {"size": [100, 100]}}]},
    {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]}]})"));
  auto c = h.Find("Canvas/Box")->GetRect()->WorldCorners();
  EXPECT_NEAR(Vec3::Distance(c[0], c[3]), 1.0f, 1e-4f);  // camera units already, before any frame
  // The camera stands at z = -10, so the plane is 100 units ahead of it.
  EXPECT_NEAR(c[0].z, 90.0f, 1e-3f);                      // on the plane in front of the camera
}
