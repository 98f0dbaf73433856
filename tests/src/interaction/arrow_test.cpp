/*
 * Drives three tracing gestures and checks order, finish and clean-up: a row of segments followed
 * by the pointer, a wire passed by a moving collider, and dots joined into a closed figure. In
 * each, an index lets only the expected element count, and the last one raises finishEvent, which
 * is then emptied. Unless a gesture is told to stay, its object fades out and is destroyed, so
 * pointers to it are good only until that fade ends. One world unit is 100 canvas units, which
 * links the scene positions to the points the tests touch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/interaction/tracing/Arrow.h"
#include "src/interaction/tracing/ArrowOrbitBtn.h"
#include "tests/src/interaction/InteractionScene.h"

namespace {

int CountOf(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

float Alpha(Transform* t) {
  auto* g = t->GetObject()->GetComponent<CanvasGroup>();
  // An object without a CanvasGroup counts as fully visible.
  return g ? g->Alpha() : 1.0f;
}

class OrbitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("Orbit", CanvasScene("")));
    h.Frame();
    // The gesture is built in code under an empty canvas, then given 0.6 s after Play to appear
    // before a test touches it.
    btn = ArrowOrbitBtn::Create({0, 0, 0}, h.Find("Canvas")->GetTransform());
    ASSERT_NE(btn, nullptr);
    btn->finishEvent.AddListener([this] { ++finished; });
    btn->Play();
    h.Seconds(0.6);
  }
  // Press away from the row, then slide over the given segments.
  void Trace(std::initializer_list<int> segments) {
    // Segment s lies at x = -1.2 + 1.2 * s, so 0, 1 and 2 are at -1.2, 0 and 1.2. The finger is
    // still down on return; the caller lifts it, because a lift before the finish resets the
    // gesture.
    h.Press(ScreenOf({-3, -1, 0}));
    for (int s : segments) h.DragTo(ScreenOf({-1.2f + 1.2f * static_cast<float>(s), 0, 0}), 4);
  }
  PlayHarness h;
  ArrowOrbitBtn* btn = nullptr;
  int finished = 0;
};

}  // namespace

TEST_F(OrbitTest, TracedInOrderItLightsEachSegmentAndFinishesOnce) {
  // Sounds started while the gesture was set up are left out by counting from here.
  size_t before = Played().size();
  Trace({0, 1});
  EXPECT_EQ(btn->currentIndex, 2);
  EXPECT_EQ(finished, 0);
  h.Seconds(0.15);
  EXPECT_EQ(Alpha(btn->btns[0].Get()), 1);
  EXPECT_EQ(Alpha(btn->btns[1].Get()), 1);
  h.DragTo(ScreenOf({1.2f, 0, 0}), 4);
  EXPECT_EQ(finished, 1);
  // Played returns a new vector on each call, so begin and end must come from this one copy.
  auto all = Played();
  auto sounds = std::vector<std::string>(all.begin() + static_cast<long>(before), all.end());
  EXPECT_EQ(CountOf(sounds, "箭头音效"), 3);
  EXPECT_TRUE(btn->finishEvent.ListenerCount() == 0) << "the finish event is emptied";
  h.Release();
  h.Seconds(0.6);
  EXPECT_TRUE(h.Find("Canvas/ArrowOrbitBtn") == nullptr) << "destroyed after its fade";
}

TEST_F(OrbitTest, ALiftResetsAndAJumpAheadDoesNothing) {
  Trace({0, 1});
  h.Release();
  // The lift takes the index to -1, not 0, and the blinking starts again.
  h.Frame();
  EXPECT_EQ(btn->currentIndex, -1);
  EXPECT_TRUE(btn->isFlicker);
  h.Seconds(0.15);
  EXPECT_EQ(Alpha(btn->btns[1].Get()), 0);
  // Straight onto the third segment: its adapter is off.
  h.Press(ScreenOf({-3, 2, 0}));
  // Moves along y = 2, above the row, so that the pointer comes down on the third segment without
  // crossing the other two.
  h.DragTo(ScreenOf({1.2f, 2, 0}), 3);
  h.DragTo(ScreenOf({1.2f, 0, 0}), 3);
  EXPECT_EQ(btn->currentIndex, 0);
  EXPECT_EQ(finished, 0);
  // The first segment stays open: entering it again is one more step.
  h.DragTo(ScreenOf({-1.2f, 0, 0}), 6);
  EXPECT_EQ(btn->currentIndex, 1);
  // Goes out above the row and back, since it takes a new entry, not a pointer resting on the
  // segment, to count again.
  h.DragTo(ScreenOf({-1.2f, 2, 0}), 3);
  h.DragTo(ScreenOf({-1.2f, 0, 0}), 3);
  EXPECT_EQ(btn->currentIndex, 2);
  h.Release();
}

// With destoryWhenFinish off the object stays for another Play. Its listeners do not, so a caller
// has to add them again for each run.
TEST_F(OrbitTest, KeptGestureResetsAndHidesAfterItsFinish) {
  btn->destoryWhenFinish = false;
  Trace({0, 1, 2});
  ASSERT_EQ(finished, 1);
  h.Release();
  h.Seconds(0.6);
  EXPECT_EQ(btn->currentIndex, -1);
  EXPECT_EQ(Alpha(btn->GetTransform()), 0);
  btn->Play();
  h.Seconds(0.6);
  Trace({0, 1, 2});
  EXPECT_EQ(finished, 1) << "listeners added before the first finish are gone";
  h.Release();
}

namespace {

std::string PathScene() {
  std::string segs;
  for (int i = 0; i < 3; ++i) {
    // Segment i has id 30 + 2 * i and its Lit child the odd id after it, which gives the refs 30,
    // 32 and 34. The segments lie at world x -2, 0 and 2.
    std::string id = std::to_string(30 + 2 * i);
    segs += std::string(i ? "," : "") + R"({"id": )" + id + R"(, "name": "Seg)" + std::to_string(i) +
            R"(", "rect": {"position": [)" + std::to_string(-200 + 200 * i) + R"(, 0], "size": [150, 80]},
             "children": [{"id": )" + std::to_string(31 + 2 * i) + R"(, "name": "Lit", "rect": {"size": [150, 80]},
                           "components": [{"Image": {"color": [1, 1, 0, 1]}}, {"BoxCollider": {"size": [150, 80]}}]}]})";
  }
  return CanvasScene(R"({"id": 20, "name": "Wire", "rect": {"size": [800, 200]},
     "components": [{"CanvasGroup": {"alpha": 0}}, {"Arrow": {"gos": [{"ref": 30}, {"ref": 32}, {"ref": 34}]}}],
     "children": [)" + segs + R"(]},
    {"id": 40, "name": "Pen", "rect": {"position": [-500, 0], "size": [40, 40]},
     "components": [{"Image": {}}, {"BoxCollider": {"size": [40, 40]}}]})");
}

}  // namespace

TEST(ArrowPath, ThePenLightsTheSegmentsInTurnAndTheLastFinishes) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Wire", PathScene()));
  h.Frame();
  Arrow* arrow = Arrow::instance.Get();
  ASSERT_NE(arrow, nullptr);
  int finished = 0;
  arrow->finishEvent.AddListener([&] { ++finished; });
  arrow->Play();
  h.Seconds(0.3);
  Transform* pen = h.Find("Canvas/Pen")->GetTransform();
  auto penTo = [&](float x) {
    // The pen is set down at x without sweeping over what lies between, and two frames let the
    // contact be noticed. Half widths of 0.75 and 0.2 against a spacing of 2 mean it touches one
    // segment at a time.
    pen->SetPosition({x, 0, 0});
    h.Frames(2);
  };
  auto lit = [&](int i) { return h.Find("Canvas/Wire/Seg" + std::to_string(i) + "/Lit")->GetComponent<Image>()->Enabled(); };
  penTo(2);
  EXPECT_FALSE(lit(2)) << "only the current segment can be passed";
  penTo(-2);
  EXPECT_TRUE(lit(0));
  EXPECT_EQ(arrow->index, 1);
  EXPECT_EQ(CountOf(Played(), "电流"), 1);
  penTo(0);
  EXPECT_EQ(arrow->index, 2);
  // index 2: element 1 blinks.
  arrow->isFlicker = true;
  h.Frame();
  EXPECT_EQ(arrow->index_shanshuo, 1);
  penTo(2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(arrow->finishEvent.ListenerCount(), 0u) << "the finish event is emptied";
  EXPECT_EQ(CountOf(Played(), "电流"), 3);
  // The arrow pointer is dead after this wait, so the static instance is asked instead.
  h.Seconds(0.6);
  EXPECT_EQ(Arrow::instance.Get(), nullptr);
}

namespace {

std::string FigureScene(int dots) {
  std::string gos, items, lines;
  for (int i = 0; i < dots; ++i) {
    // Spreads the dots evenly over a circle of 250 canvas units. With six dots, dot 1 is at a =
    // 1.0472, about 60 degrees, and lands on (124, 216) after the cut to whole numbers. There are
    // as many lines as dots, the last one for closing the figure.
    float a = 6.2832f * static_cast<float>(i) / static_cast<float>(dots);
    std::string id = std::to_string(30 + 2 * i);
    gos += std::string(i ? "," : "") + R"({"ref": )" + id + "}";
    items += std::string(i ? "," : "") + R"({"id": )" + id + R"(, "name": "Dot)" + std::to_string(i) +
             R"(", "rect": {"position": [)" + std::to_string(static_cast<int>(250 * std::cos(a))) + ", " +
             std::to_string(static_cast<int>(250 * std::sin(a))) + R"(], "size": [60, 60]},
              "components": [{"Image": {}}, {"CircleCollider": {"radius": 30}}, {"Collider_point": {}}],
              "children": [{"id": )" + std::to_string(31 + 2 * i) + R"(, "name": "Mark", "rect": {"size": [50, 50]},
                            "components": [{"Image": {"color": [1, 1, 1, 0.3]}}]}]})";
    lines += std::string(i ? "," : "") + R"({"name": "Line)" + std::to_string(i) +
             R"(", "rect": {"size": [10, 10]}, "components": [{"Image": {"color": [1, 1, 1, 0]}}],
              "children": [{"name": "Glow", "active": false, "rect": {}}]})";
  }
  return CanvasScene(R"({"id": 20, "name": "Figure", "rect": {"size": [800, 800]},
     "components": [{"Arrow_point": {"gos": [)" + gos + R"(]}}],
     "children": [{"id": 21, "name": "Dots", "rect": {}, "children": [)" + items + R"(]},
                  {"id": 22, "name": "Lines", "rect": {}, "children": [)" + lines + "]}]}");
}

}  // namespace

TEST(PointFigure, SixDotsJoinedInOrderAndClosedFinish) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Figure", FigureScene(6)));
  h.Frame();
  Arrow_point* path = Arrow_point::instance.Get();
  ASSERT_NE(path, nullptr);
  int finished = 0;
  path->finishEvent.AddListener([&] { ++finished; });
  // Only the first dot takes the pointer once the figure plays, the others wait their turn.
  auto takesPointer = [&](int i) { return path->gos[static_cast<size_t>(i)]->GetComponent<Collider2D>()->Enabled(); };
  EXPECT_FALSE(takesPointer(0));
  path->Play();
  EXPECT_TRUE(takesPointer(0));
  EXPECT_FALSE(takesPointer(1));
  h.Seconds(0.3);
  auto dotAt = [&](int i) { return WorldOf(path->gos[static_cast<size_t>(i)].Get()); };
  auto lineAlpha = [&](int i) {
    return h.Find("Canvas/Figure/Lines/Line" + std::to_string(i))->GetComponent<Image>()->GetColor().a;
  };
  h.Press(ScreenOf(dotAt(0)));
  // Neighbouring dots are joined by straight drags along the edge of the hexagon, which cross no
  // other dot on the way.
  for (int i = 1; i < 6; ++i) h.DragTo(ScreenOf(dotAt(i)), 8);
  h.Seconds(0.6);
  EXPECT_EQ(path->index, 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(lineAlpha(i), 1) << "line " << i;
  // Six dots give five joins, so the sixth line stays clear until the pointer returns to the first
  // dot.
  EXPECT_EQ(lineAlpha(5), 0);
  EXPECT_EQ(CountOf(Played(), "小成功"), 6);
  h.DragTo(ScreenOf(dotAt(0)), 8);
  EXPECT_EQ(path->index, 7);
  EXPECT_EQ(finished, 0);
  // Closing moves the index to 7 at once, but finishEvent waits for the line's fade, so code that
  // needs the finished picture should listen to the event and not watch the index.
  h.Seconds(0.55);
  EXPECT_EQ(finished, 1) << "the figure finishes when the closing line has faded in";
  EXPECT_EQ(path->finishEvent.ListenerCount(), 0u) << "the finish event is emptied";
  h.Release();
  // The figure fades out over a second, twice the wire's time, and is gone.
  h.Seconds(0.6);
  EXPECT_NE(Arrow_point::instance.Get(), nullptr);
  h.Seconds(0.5);
  EXPECT_EQ(Arrow_point::instance.Get(), nullptr);
}

TEST(PointFigure, FewerThanSixDotsSayWhyAndChangeNothing) {
  PlayHarness h;
  ASSERT_TRUE(h.LoadSceneText("Figure", FigureScene(4)));
  h.Frame();
  Arrow_point* path = Arrow_point::instance.Get();
  // Play accepts a figure with too few dots; the error must be in the log once the first dot is
  // pressed, and the index stays at 0.
  path->Play();
  h.Seconds(0.3);
  h.Press(ScreenOf(WorldOf(path->gos[0].Get())));
  h.Frame();
  EXPECT_TRUE(h.Logs().ContainsError("the figure has 4 dots; it needs 6"));
  EXPECT_EQ(path->index, 0);
  h.Release();
}
