/*
 * Checks three kinds of motion by stepping a harness through small scenes written as JSON: a zoom
 * between two views, a camera shake made by moving the viewport, and a walk along waypoints. The
 * fixtures' Load functions build the scene and fetch fresh pointers, so a test may call Load again
 * to start over with other fields. Times are usually checked a little after a motion's nominal
 * end, so that its last step has run.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/anim/SC_shakeCamera.h"
#include "src/core/presentation/anim/ScaleController.h"
#include "src/core/presentation/anim/UIMovePath.h"
#include "src/core/presentation/anim/UIMovePathAutoLoop.h"
#include "src/scenes/story/LV4.h"
#include "src/scenes/story/LV7.h"
#include "tests/src/scenes/ScenesTestSupport.h"

// The zoom, the camera shake and the waypoint path (the map's token walks with it).
namespace {

class ZoomTest : public ::testing::Test {
 protected:
  // The level text is put in as further children of the Canvas, right after Bubble7. Pointers from
  // an earlier Load belong to the replaced scene, which is why zoom and area are looked up again
  // here.
  void Load(const std::string& levels) {
    ASSERT_TRUE(h.LoadSceneText("Z", R"({"objects": [
      {"id": 1, "name": "Canvas", "rect": {}, "components": [{"Canvas": {"renderMode": "ScreenSpaceOverlay"}}, {"CanvasScaler": {}}],
       "children": [
         {"id": 2, "name": "Area", "rect": {"size": [400, 300]},
          "components": [{"ScaleController": {"zoomScale": [2, 2, 1], "zoomPos": [100, -50, 0], "durationTime": 1}}]},
         {"id": 3, "name": "Bubble4", "rect": {}, "components": [{"CanvasGroup": {}}]},
         {"id": 4, "name": "Bubble7", "rect": {}, "components": [{"CanvasGroup": {}}]})" +
                                         levels + "]}]}"));
    h.Frame();
    zoom = h.Find("Canvas/Area")->GetComponent<ScaleController>();
    area = h.Find("Canvas/Area")->GetRect();
  }
  float Bubble(const char* name) { return h.Find(std::string("Canvas/") + name)->GetComponent<CanvasGroup>()->Alpha(); }

  // Starts with a comma because it follows the last child in the list. Each level's xiangfakuang
  // refers to one of the two bubbles by id, and this is how the zoom reaches them.
  static constexpr const char* kLevels = R"(,
    {"id": 5, "name": "Level4", "components": [{"LV4": {"xiangfakuang": {"ref": 3}}}]},
    {"id": 6, "name": "Level7", "components": [{"LV7": {"xiangfakuang": {"ref": 4}}}]})";

  Harness h;
  ScaleController* zoom = nullptr;
  UIRect* area = nullptr;
};

}  // namespace

TEST_F(ZoomTest, ZoomInAndOutFadesTheBubblesOfLiveDressUpLevels) {
  Load(kLevels);
  ASSERT_TRUE(LV4::instance);
  ASSERT_TRUE(LV7::instance);
  zoom->ToZoom();
  // Halfway through the 1 s zoom the scale lies between 1 and 2, and the bubble must still be
  // partly visible, so it fades along with the zoom and isn't switched off at the start.
  h.Seconds(0.5);
  EXPECT_GT(area->LocalScale().x, 1.1f);
  EXPECT_LT(area->LocalScale().x, 1.9f);
  EXPECT_GT(Bubble("Bubble4"), 0.1f);
  // This makes 1.05 s in all. The exact comparisons below need the end values to be set outright,
  // not merely approached.
  h.Seconds(0.55);
  EXPECT_EQ(area->LocalScale(), Vec3(2, 2, 1));
  EXPECT_EQ(area->AnchoredPosition(), Vec2(100, -50));
  EXPECT_EQ(Bubble("Bubble4"), 0);
  EXPECT_EQ(Bubble("Bubble7"), 0);
  zoom->ToNormal();
  h.Seconds(1.05);
  EXPECT_EQ(area->LocalScale(), Vec3(1, 1, 1));
  EXPECT_EQ(area->AnchoredPosition(), Vec2(0, 0));
  EXPECT_EQ(Bubble("Bubble4"), 1);
  EXPECT_EQ(Bubble("Bubble7"), 1);
}

TEST_F(ZoomTest, EqualScalesOnlyMoveAndNoLevelOnlyScalesAndMoves) {
  Load(kLevels);
  // With both scales equal there is no zoom, so the bubbles keep alpha 1 although both levels are
  // live.
  zoom->zoomScale = zoom->normalScale;
  zoom->ToZoom();
  h.Seconds(1.05);
  EXPECT_EQ(area->AnchoredPosition(), Vec2(100, -50));
  EXPECT_EQ(area->LocalScale(), Vec3(1, 1, 1));
  EXPECT_EQ(Bubble("Bubble4"), 1);

  Load("");
  // Loading a scene without the levels must also clear the static instance; a stale one would make
  // the zoom reach for a bubble of the old scene.
  EXPECT_FALSE(LV4::instance);
  zoom->ToZoom();
  h.Seconds(1.05);
  EXPECT_EQ(area->LocalScale(), Vec3(2, 2, 1));
  EXPECT_EQ(Bubble("Bubble4"), 1);
}

TEST_F(ZoomTest, CapturedViewsAndImmediateViews) {
  Load("");
  area->SetAnchoredPosition({30, 40});
  area->SetLocalScale({1.5f, 1.5f, 1});
  // Takes the area's present position and scale as the view that ToNormal goes back to. The scale
  // is kept in lastScale, the position in normalPos.
  zoom->CurrentValue2Normal();
  EXPECT_EQ(zoom->normalPos, Vec3(30, 40, 0));
  EXPECT_EQ(zoom->lastScale, Vec3(1.5f, 1.5f, 1));
  // Moved away from the captured view so that ToNormal has a distance to cover.
  area->SetAnchoredPosition({-300, 0});
  area->SetLocalScale({0.5f, 0.5f, 1});
  zoom->ToNormal();
  h.Seconds(1.05);
  EXPECT_EQ(area->AnchoredPosition(), Vec2(30, 40));
  EXPECT_EQ(area->LocalScale(), Vec3(1.5f, 1.5f, 1));
  // The immediate calls are checked with no frame in between, so they must write the area
  // directly.
  zoom->ToZoomImmediate();
  EXPECT_EQ(area->AnchoredPosition(), Vec2(100, -50));
  EXPECT_EQ(area->LocalScale(), Vec3(2, 2, 1));
  // Capturing the zoomed view must leave the normal one untouched: the next call still goes to
  // (30, 40).
  zoom->CurrentValue2Zoom();
  zoom->ToNormalImmediate();
  EXPECT_EQ(area->AnchoredPosition(), Vec2(30, 40));
}

namespace {
// Allows for rounding in place of an exact comparison with Rect(0, 0, 1, 1).
bool Whole(Rect r) {
  return std::abs(r.x) < 1e-6f && std::abs(r.y) < 1e-6f && std::abs(r.width - 1) < 1e-5f && std::abs(r.height - 1) < 1e-5f;
}
}  // namespace

TEST(ShakeTest, OneShakeOfAFifthOfASecondThenTheViewportIsWhole) {
  Harness h;
  ASSERT_TRUE(h.LoadSceneText("S", R"({"objects": [
    {"id": 1, "name": "Main Camera", "components": [{"Camera": {}}, {"SC_shakeCamera": {"selfCamera": {"ref": 1}, "shakeDelta": 0.5}}]}]})"));
  h.Frame();
  auto* shake = h.Find("Main Camera")->GetComponent<SC_shakeCamera>();
  Camera* cam = h.Find("Main Camera")->GetComponent<Camera>();
  EXPECT_EQ(shake->shakeDelta, 0.005f);  // the scene's value is replaced at start
  shake->shake();
  h.Frame();
  Rect r = cam->ViewportRect();
  EXPECT_NE(r, Rect(0, 0, 1, 1));  // the first jitter comes at once
  // Start values outside the possible range, so the first sample replaces both.
  float lo = 1, hi = -1;
  for (int i = 0; i < 6; ++i) {
    // Four frames have passed here. If this call restarted the 0.2 s, the shake would last until
    // about frame 16, but the check below finds it over after frame 13.
    if (i == 3) shake->shake();  // not lengthened
    r = cam->ViewportRect();
    lo = std::min({lo, r.x, r.y});
    hi = std::max({hi, r.x, r.y});
    // The size gives back what the offset takes, so the far edges stay put: an x of 0.01 goes with
    // a width of 0.99, an x of -0.005 with 1.005.
    EXPECT_NEAR(r.x + r.width, 1, 1e-5);
    EXPECT_NEAR(r.y + r.height, 1, 1e-5);
    h.Frame();
  }
  // With a shakeDelta of 0.005 the offsets run from minus one delta to plus two.
  EXPECT_GE(lo, -0.005f);
  EXPECT_LE(hi, 0.01f);
  h.Frames(6);  // 12 frames: 0.2 s
  EXPECT_FALSE(shake->isshakeCamera);
  EXPECT_TRUE(Whole(cam->ViewportRect()));

  shake->shake();
  h.Frame();
  EXPECT_FALSE(Whole(cam->ViewportRect()));
  h.Frame(0.25);  // one long frame ends it at once
  EXPECT_FALSE(shake->isshakeCamera);
  EXPECT_TRUE(Whole(cam->ViewportRect()));
}

namespace {

// Waypoints on a line: A at the origin, B 1 to the right, C 3 further; the traveller 1 below A.
class PathTest : public ::testing::Test {
 protected:
  void Load(const std::string& pathFields) {
    ASSERT_TRUE(h.LoadSceneText("P", R"({"objects": [
      {"id": 1, "name": "A", "transform": {"position": [0, 0, 0]}},
      {"id": 2, "name": "B", "transform": {"position": [1, 0, 0]}},
      {"id": 3, "name": "C", "transform": {"position": [4, 0, 0]}},
      {"id": 4, "name": "Up", "transform": {"position": [0, 3, 0]}},
      {"id": 9, "name": "Traveller", "transform": {"position": [0, -1, 0]},
       "components": [{"UIMovePath": )" + pathFields + R"(}]}]})"));
    path = h.Find("Traveller")->GetComponent<UIMovePath>();
    traveller = h.Find("Traveller")->GetTransform();
  }
  Vec3 At() { return traveller->Position(); }

  Harness h;
  UIMovePath* path = nullptr;
  Transform* traveller = nullptr;
};

// The legs are 1 and 3 units long when the walk starts at A, and the times add up to 4 s. Tests
// append more fields after this text; a later "timeArray" takes the place of this one.
constexpr const char* kABC = R"("posArray": [{"ref": 1}, {"ref": 2}, {"ref": 3}], "timeArray": [1, 1, 2])";

}  // namespace

TEST_F(PathTest, EvenSpeedSharesTheSceneTimeByLegLength) {
  Load(std::string("{") + kABC + "}");
  // The sum of 4 s is shared out again over 4 units: nothing for reaching A, 1 s for the unit to
  // B, 3 s for the three units to C. This is done before Move is called.
  EXPECT_EQ(path->timeArray, (std::vector<float>{0, 1, 3}));
  EXPECT_EQ(path->TotalTime(), 4);
  int ended = 0;
  path->finEvent.AddListener([&] { ++ended; });
  path->Move();
  h.Frame();
  EXPECT_TRUE(ApproxEqual(At(), Vec3(0, 0, 0), 1e-3f));  // the first leg takes no time
  h.Seconds(0.5);
  EXPECT_NEAR(At().x, 0.5f, 0.05f);
  h.Seconds(1.5);
  EXPECT_NEAR(At().x, 2.0f, 0.05f);  // 1 unit a second all along
  h.Seconds(2.1);
  EXPECT_TRUE(ApproxEqual(At(), Vec3(4, 0, 0), 1e-3f));
  EXPECT_EQ(ended, 1);
}

TEST_F(PathTest, FirstLegFromTheTravellerAndAClosedRoute) {
  Load(std::string("{") + kABC + R"(, "isMoveToStartPos": true})");
  path->Move();
  ASSERT_EQ(path->timeArray.size(), 3u);
  // Now the way from the traveller to A counts too. That makes 1 + 1 + 3 = 5 units in 4 s, so 0.8
  // s a unit and 2.4 s for the last leg.
  EXPECT_NEAR(path->timeArray[0], 0.8f, 1e-5);
  EXPECT_NEAR(path->timeArray[1], 0.8f, 1e-5);
  EXPECT_NEAR(path->timeArray[2], 2.4f, 1e-5);
  EXPECT_NEAR(path->TotalTime(), 4, 1e-5);

  Load(std::string("{") + kABC + R"(, "isEndWithStartPos": true, "UniformSpeed": false, "timeArray": [0, 1, 1, 1]})");
  ASSERT_EQ(path->posArray.size(), 4u);
  // The closed route adds A again as a fourth waypoint, so the times must have a fourth entry for
  // the way back.
  EXPECT_EQ(path->posArray[3].Get(), h.Find("A")->GetTransform());
  path->Move();
  // The legs end at 0, 1, 2 and 3 s, so 2.5 s is the middle of the way from C at x = 4 to A at x =
  // 0.
  h.Seconds(2.5);
  EXPECT_NEAR(At().x, 2.0f, 0.1f);  // half way back from C
  h.Seconds(1);
  EXPECT_TRUE(ApproxEqual(At(), Vec3(0, 0, 0), 1e-3f));
}

TEST_F(PathTest, PassesAndEndlessLoops) {
  Load(std::string("{") + kABC + R"(, "loopRound": 2})");
  int ended = 0;
  path->finEvent.AddListener([&] { ++ended; });
  path->Move();
  // A pass takes 4 s, so the second is still under way and finEvent must not have come after the
  // first.
  h.Seconds(7.9);
  EXPECT_EQ(path->roundIndex, 1);
  EXPECT_EQ(ended, 0);
  h.Seconds(4.2);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(path->roundIndex, 2);
  // Waiting on shows that finEvent comes once for the whole run, not once a pass.
  h.Seconds(5);
  EXPECT_EQ(ended, 1);

  path->LoopMoveTest();
  // Long enough for five passes of 4 s. An endless run never raises finEvent, so the count stays
  // at 1.
  h.Seconds(20);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(path->loopRound, -1);
}

TEST_F(PathTest, FacingFlipsOnlyWhenTheWayTurns) {
  Load(R"({"posArray": [{"ref": 4}, {"ref": 1}, {"ref": 3}], "timeArray": [1, 1, 1], "UniformSpeed": false,
           "changeLookAt": true})");
  path->Move();
  h.Seconds(1.05);  // straight up: equal x counts as right
  EXPECT_TRUE(path->isLookAtRight);
  EXPECT_NEAR(traveller->Right().x, 1, 1e-3);
  h.Seconds(0.5);  // back to A: still equal x
  EXPECT_TRUE(path->isLookAtRight);
  h.Seconds(0.6);  // on to C, to the right
  EXPECT_TRUE(path->isLookAtRight);

  Load(R"({"posArray": [{"ref": 3}, {"ref": 1}, {"ref": 2}], "timeArray": [0, 1, 1], "UniformSpeed": false,
           "changeLookAt": true, "isEndWithDefaultLookAt": false})");
  path->Move();
  h.Seconds(0.05);  // at C, heading left to A
  EXPECT_FALSE(path->isLookAtRight);
  // The flag changes as soon as the leg begins; the transform's own direction is checked a little
  // later, to leave time for the turn.
  h.Seconds(0.25);
  EXPECT_NEAR(traveller->Right().x, -1, 1e-3);
  h.Seconds(1);  // heading right to B: flipped back
  EXPECT_TRUE(path->isLookAtRight);
  h.Seconds(0.3);
  EXPECT_NEAR(traveller->Right().x, 1, 1e-3);
}

TEST_F(PathTest, ChildOfEachWaypointCarriedByIt) {
  Load(std::string("{") + kABC + R"(, "changeTranParent": true})");
  path->Move();
  h.Seconds(0.5);
  // At 0.5 s the traveller is still between A and B, so it becomes the child of the waypoint it is
  // heading for when the leg starts, not on arrival.
  EXPECT_EQ(traveller->Parent(), h.Find("B")->GetTransform());
  h.Seconds(3.6);
  EXPECT_EQ(traveller->Parent(), h.Find("C")->GetTransform());
  h.Find("C")->GetTransform()->SetPosition({4, 5, 0});
  EXPECT_TRUE(ApproxEqual(At(), Vec3(4, 5, 0), 1e-3f));
}

TEST_F(PathTest, AutoLoopStartsOverEachTimeThePathEnds) {
  Load(std::string("{") + kABC + "}");
  int ended = 0;
  path->finEvent.AddListener([&] { ++ended; });
  // Nothing calls Move here: the added component starts the walk itself and uses the path's finMsg
  // to start it again.
  h.Find("Traveller")->AddComponent<UIMovePathAutoLoop>();
  h.Seconds(4.1);
  EXPECT_EQ(ended, 1);
  h.Seconds(4.1);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(path->finMsg.MessageName, "Restart");
}

TEST_F(PathTest, MissingLegTimeStopsWithALogLine) {
  Load(std::string("{") + kABC + R"(, "UniformSpeed": false, "timeArray": [1]})");
  path->Move();
  h.Seconds(1.1);
  // Leg 0 has its 1 s and ends at A. Leg 1 finds no entry, so the traveller stays at A and the log
  // names the leg, counted from 0.
  EXPECT_TRUE(h.Logs().ContainsError("UIMovePath: no time for leg 1 of Traveller"));
  EXPECT_TRUE(ApproxEqual(At(), Vec3(0, 0, 0), 1e-3f));
}
