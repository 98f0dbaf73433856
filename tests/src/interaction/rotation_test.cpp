/*
 * Plays three turning controls in one scene and checks the values they report: a crank rubbed to
 * and fro, a bowl stirred in a circle and a knob dragged round a centre. Every test gets a freshly
 * loaded scene that has run one frame. Tests add listeners to the controls' events, mostly drive
 * them with a finger through the harness, and compare what the listeners gathered. Positions in
 * the scene text are canvas units, 100 to a world unit, so the crank at -300 is pressed at world x
 * -3.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "src/interaction/turning/RotateBtn.h"
#include "src/interaction/turning/RotatingTouchControl.h"
#include "src/interaction/turning/RotatingTouchControl2.h"
#include "src/interaction/turning/RotatingTouchValueEvent.h"
#include "tests/src/interaction/InteractionScene.h"

namespace {

float Alpha(SceneObject* o) {
  auto* g = o->GetComponent<CanvasGroup>();
  // An object without a CanvasGroup counts as fully visible, so the result is 1 and not a failure.
  return g ? g->Alpha() : 1.0f;
}

std::string Controls() {
  return CanvasScene(R"(
    {"id": 20, "name": "Crank", "rect": {"position": [-300, 0], "size": [300, 300]},
     "components": [{"Image": {}}, {"RotatingTouchControl": {}}, {"RotatingTouchValueEvent": {"ToHideItem": {"ref": 21}, "ToShowItem": {"ref": 22}}}],
     "children": [{"id": 21, "name": "Dirty", "rect": {}, "components": [{"Image": {}}]},
                  {"id": 22, "name": "Clean", "rect": {}, "components": [{"Image": {}}]}]},
    {"id": 30, "name": "Bowl", "rect": {"position": [300, 0], "size": [300, 300]},
     "components": [{"RotatingTouchControl2": {"touchArea": {"ref": 31}, "touchRotate": {"ref": 32}, "guideArrow": {"ref": 33}}}],
     "children": [{"id": 31, "name": "Area", "rect": {"size": [300, 300]}, "components": [{"Image": {}}]},
                  {"id": 32, "name": "Pivot", "rect": {"size": [10, 10]}},
                  {"id": 33, "name": "Hint", "rect": {"size": [10, 10]}, "components": [{"Image": {}}]}]},
    {"id": 40, "name": "Centre", "rect": {"position": [0, 200], "size": [10, 10]}},
    {"id": 41, "name": "Knob", "rect": {"position": [0, 100], "size": [60, 60]},
     "components": [{"Image": {}}, {"RotateBtn": {"Center": {"ref": 40}}}]})");
}

class RotationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("Rotation", Controls()));
    h.Frame();
  }
  PlayHarness h;
};

}  // namespace

TEST_F(RotationTest, TheTenthRubFinishesTheCrankOnceNotBeforeASecond) {
  auto* crank = h.Find("Canvas/Crank")->GetComponent<RotatingTouchControl>();
  int finished = 0;
  crank->finEvent.AddListener([&] { ++finished; });
  std::vector<float> values;
  crank->ValueChangeEvent.AddListener([&](float v) { values.push_back(v); });
  Vec2 c = ScreenOf({-3, 0, 0});
  h.Press(c);
  double start = 0;
  // After the first move, each one jumps from one side of the centre to the other. The loop stops
  // at the first finish, and 150 frames bound it if none comes.
  for (int frame = 0; frame < 150 && finished == 0; ++frame) {
    h.MoveTo(c + Vec2{static_cast<float>(frame % 2 ? 20 : -20), 0});
    if (values.size() == 1 && start == 0) start = frame / 60.0;
  }
  ASSERT_EQ(finished, 1);
  ASSERT_EQ(values.size(), 10u);
  EXPECT_GE(values.back(), 1.0f);
  // The ninth value stays below 1 and the tenth reaches it, which ties the finish to the tenth
  // report.
  EXPECT_LT(values[8], 1.0f);
  EXPECT_TRUE(h.Logs().Contains("no progress bar in the scene"));
  EXPECT_EQ(h.Logs().Count("no progress bar in the scene"), 1);
  h.Seconds(0.2);
  EXPECT_NEAR(Alpha(h.Find("Canvas/Crank/Clean")), 1.0f, 0.01f);
  for (int frame = 0; frame < 30; ++frame) h.MoveTo(c + Vec2{static_cast<float>(frame % 2 ? 20 : -20), 0});
  EXPECT_EQ(finished, 1) << "later turns finish nothing";
  h.Release();
}

TEST_F(RotationTest, HalfWayBothPicturesAreHalfSeen) {
  auto* crank = h.Find("Canvas/Crank")->GetComponent<RotatingTouchControl>();
  // Invoking the event directly leaves the finger out, so this checks only the link from value to
  // fade.
  crank->ValueChangeEvent.Invoke(0.5f);
  h.Seconds(0.15);
  EXPECT_NEAR(Alpha(h.Find("Canvas/Crank/Dirty")), 0.5f, 0.01f);
  EXPECT_NEAR(Alpha(h.Find("Canvas/Crank/Clean")), 0.5f, 0.01f);
}

TEST_F(RotationTest, StirringCountsEveryThirtyDegreesAndTheWrapAtZero) {
  auto* bowl = h.Find("Canvas/Bowl")->GetComponent<RotatingTouchControl2>();
  int steps = 0;
  bowl->ValueChangeEvent.AddListener([&](float) { ++steps; });
  bowl->Play();
  h.Frame();
  Vec3 pivot = WorldOf(h.Find("Canvas/Bowl/Pivot"));
  // A point one world unit from the pivot. Angles past 360 wrap through cosine and sine, which the
  // last loop relies on.
  auto at = [&](float deg) {
    float r = deg * 3.14159265f / 180;
    return ScreenOf(pivot + Vec3{std::cos(r), std::sin(r), 0});
  };
  h.Press(at(7));
  EXPECT_TRUE(bowl->startCheck);
  // 7 degrees at a time, slowly: a step whenever the finger is more than 30 degrees from the last.
  for (int deg = 7; deg <= 98; deg += 7) {
    h.MoveTo(at(static_cast<float>(deg)));
    h.Seconds(0.12);
  }
  // The count fits a start at 0, not at the press: 35 is the first multiple of 7 over 30, 70 is 35
  // further on, and 98 is only 28 past that, so no third step comes.
  EXPECT_EQ(steps, 2) << "at 35 and 70 degrees";
  // Crossing 0 from just below: the read angle jumps from about 355 to 5.
  h.Release();
  h.Frame();
  EXPECT_FALSE(bowl->startCheck);
  h.Press(at(98));
  for (float deg : {60.0f, 20.0f, -5.0f}) {
    h.MoveTo(at(deg));
    h.Seconds(0.12);
  }
  int before = steps;
  h.MoveTo(at(5));
  h.Seconds(0.12);
  EXPECT_EQ(steps, before + 1) << "10 degrees across the wrap counts";
  for (int i = 0; i < 20 && !bowl->isFinish; ++i) {
    h.MoveTo(at(static_cast<float>(40 + 40 * i)));
    h.Seconds(0.12);
  }
  EXPECT_TRUE(bowl->isFinish);
  // The listener's count is not reset between the two presses, so ten in all means that the lift
  // kept the progress of the first stir.
  EXPECT_EQ(steps, 10);
  EXPECT_FALSE(bowl->startCheck) << "the finish ends the stir";
  h.Release();
}

TEST_F(RotationTest, AKnobFromBelowToTheRightRunsFromZeroToNinety) {
  auto* knob = h.Find("Canvas/Knob")->GetComponent<RotateBtn>();
  std::vector<float> values;
  knob->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  h.Press(ScreenOf({0, 1, 0}));
  for (int deg = 0; deg <= 90; deg += 15) {
    float r = (static_cast<float>(deg) - 90) * 3.14159265f / 180;
    // Shifting by 90 puts 0 straight below the centre at (0, 2): deg 0 gives (0, 1) and deg 90
    // gives (1, 2).
    h.MoveTo(ScreenOf(Vec3{0, 2, 0} + Vec3{std::cos(r), std::sin(r), 0}));
  }
  h.Release();
  ASSERT_FALSE(values.empty());
  EXPECT_NEAR(values.front(), 0, 0.5f);
  EXPECT_NEAR(values.back(), 90, 0.5f);
  for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
  EXPECT_NEAR(WorldOf(knob->GetObject()).x, 1, 0.01f) << "kept at its radius";
}
