/*
 * Drives a photo zoom value between 0 and 1, by dragging on a touch area or through a slider, and
 * checks what follows from it: the scale of the bear and backgrounds, the height of the balloon
 * and the number of click sounds. Both tests build the same scene and read the results back from
 * the transforms.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "src/dressup/ScreenShotScale.h"
#include "tests/src/dressup/DressupScene.h"

namespace {

// A touch area over the stage, the bear as people, two background layers, a balloon sliding between
// two markers and a slider.
struct ZoomScene {
  PlayHarness h;
  ScreenShotScale* zoom = nullptr;
  ZoomScene() {
    EXPECT_TRUE(h.LoadSceneText("Zoom", DressupScene(R"(
      {"id": 10, "name": "Far", "rect": {"size": [1334, 750]}, "components": [{"Image": {}}]},
      {"id": 11, "name": "Near", "rect": {"size": [1334, 750]}, "components": [{"Image": {}}]},
      {"id": 12, "name": "Bear", "rect": {"size": [200, 300]}, "components": [{"Image": {}}]},
      {"id": 13, "name": "Balloon", "rect": {"position": [0, 0], "size": [50, 50]}, "components": [{"Image": {}}]},
      {"id": 14, "name": "LowMark", "rect": {"position": [-400, 100]}},
      {"id": 15, "name": "HighMark", "rect": {"position": [-400, 300]}},
      {"id": 16, "name": "Touch", "rect": {"position": [0, -100], "size": [600, 400]},
       "components": [{"Image": {"color": [1, 1, 1, 0]}}, {"TouchAreaBase": {}}]},
      {"id": 17, "name": "Slider", "rect": {"position": [500, 0], "size": [40, 300]}, "components": [{"Slider": {}}]},
      {"id": 18, "name": "Zoom", "rect": {}, "components": [{"ScreenShotScale": {
        "peopleTrans": [{"ref": 12}, null], "bgTrans": [{"ref": 10}, {"ref": 11}],
        "ItemArray": [{"Item": {"ref": 13}, "PosA": {"ref": 14}, "PosB": {"ref": 15}}],
        "touchArea": {"ref": 16}, "scaleSlider": {"ref": 17}}}]})")));
    zoom = h.Find("Canvas/Zoom")->GetComponent<ScreenShotScale>();
    h.Frame();
  }
  float Scale(const char* n) { return h.Find(std::string("Canvas/") + n)->GetTransform()->LocalScale().x; }
  float BalloonY() { return h.Find("Canvas/Balloon")->GetTransform()->LocalPosition().y; }
};

}  // namespace

TEST(PhotoZoomTest, DraggingUpZoomsInAndClampsDownwardZoomsOut) {
  ZoomScene s;
  EXPECT_EQ(ScreenShotScale::Instance(), s.zoom);
  EXPECT_FLOAT_EQ(s.zoom->scaleValue, 0.5f);
  EXPECT_FLOAT_EQ(s.Scale("Bear"), 1.0f);  // nothing applied before the first change
  Vec2 p = s.h.ScreenPointOf("Canvas/Touch");
  s.h.Press(p);
  // Counted after the press, so only sounds from the moves that follow are compared.
  int clicks = PlayCount("咔");
  // 250 up raises the value from 0.5 to 1.0, the upper limit.
  s.h.MoveTo(p + Vec2(0, 250));
  s.h.Frame();
  EXPECT_FLOAT_EQ(s.zoom->scaleValue, 1.0f);
  EXPECT_EQ(PlayCount("咔"), clicks + 2);  // one step: the drag and the change
  EXPECT_FLOAT_EQ(s.Scale("Bear"), 1.0f);
  EXPECT_FLOAT_EQ(s.Scale("Far"), 0.6f);
  EXPECT_FLOAT_EQ(s.Scale("Near"), 0.6f);
  EXPECT_NEAR(s.BalloonY(), 300, 0.01);

  // Another 150 up changes nothing at the limit, yet the two sounds still play.
  s.h.MoveTo(p + Vec2(0, 400));
  s.h.Frame();
  EXPECT_FLOAT_EQ(s.zoom->scaleValue, 1.0f);
  EXPECT_EQ(PlayCount("咔"), clicks + 4);

  // Movement is measured from the previous position, not from the press: 250 down from 400 gives
  // 1.0 - 0.5 = 0.5 at once, so the 150 spent beyond the limit need not be dragged back first.
  s.h.MoveTo(p + Vec2(0, 150));
  s.h.Frame();
  EXPECT_FLOAT_EQ(s.zoom->scaleValue, 0.5f);
  s.h.MoveTo(p + Vec2(0, -400));
  s.h.Frame();
  EXPECT_FLOAT_EQ(s.zoom->scaleValue, 0.0f);
  EXPECT_FLOAT_EQ(s.Scale("Bear"), 0.7f);
  EXPECT_FLOAT_EQ(s.Scale("Far"), 0.55f);
  EXPECT_NEAR(s.BalloonY(), 100, 0.01);
  s.h.Release();
  // The missing people entry is logged at every change and skipped.
  EXPECT_GE(s.h.Logs().Count("item is null"), 4);
}

TEST(PhotoZoomTest, TheSliderSetsTheZoomDirectly) {
  ZoomScene s;
  s.h.Find("Canvas/Slider")->GetComponent<Slider>()->SetValue(0.25f);
  // The results lie on straight lines between the end values of the drag test: bear 0.7 + 0.3 *
  // 0.25 = 0.775, background 0.55 + 0.05 * 0.25 = 0.5625, balloon 100 + 200 * 0.25 = 150.
  EXPECT_FLOAT_EQ(s.zoom->scaleValue, 0.25f);
  EXPECT_FLOAT_EQ(s.Scale("Bear"), 0.775f);
  EXPECT_FLOAT_EQ(s.Scale("Near"), 0.5625f);
  EXPECT_NEAR(s.BalloonY(), 150, 0.01);
  // One sound here against two for a drag step, as only the change of value plays it.
  EXPECT_EQ(PlayCount("咔"), 1);
}
