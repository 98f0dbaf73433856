#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/InputDriver.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/LoopExec.h"
#include "src/interaction/guides/Guide.h"
#include "tests/src/interaction/InteractionScene.h"

namespace {

class GuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneFile(InteractionFixture("guide.json"), "Guide"));
    guide = Guide::Instance();
    ASSERT_NE(guide, nullptr);
    a = h.Find("Canvas/SpotA");
    b = h.Find("Canvas/SpotB");
  }
  SceneObject* Part(const char* name) { return h.FindAny(std::string("Canvas/Guide/") + name); }
  float Alpha(const char* name) { return Part(name)->GetComponent<CanvasGroup>()->Alpha(); }
  // Extremes of the finger's angle and the swings counted over the given real seconds.
  struct Swings {
    float lo = 1e9f, hi = -1e9f;
    int reversals = 0;
  };
  Swings Watch(double seconds) {
    Swings w;
    float last = FingerAngle();
    int dir = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      h.Frame();
      float now = FingerAngle();
      w.lo = std::min(w.lo, now);
      w.hi = std::max(w.hi, now);
      int d = now > last ? 1 : now < last ? -1 : 0;
      if (d != 0 && dir != 0 && d != dir) ++w.reversals;
      if (d != 0) dir = d;
      last = now;
    }
    return w;
  }
  // Frames, over the given game seconds, in which the hand shows.
  int ShownFrames(double seconds) {
    int shown = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      h.Frame();
      shown += Shown(Part("Hand")) ? 1 : 0;
    }
    return shown;
  }
  float FingerAngle() {
    float z = Part("Hand/Finger")->GetTransform()->LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }

  PlayHarness h;
  Guide* guide = nullptr;
  SceneObject* a = nullptr;
  SceneObject* b = nullptr;
};

}  // namespace

TEST_F(GuideTest, StartsHiddenAndTapHintRocksUntilPressedInside) {
  EXPECT_FALSE(Shown(Part("Hand")));
  EXPECT_FALSE(Shown(Part("Circle")));
  EXPECT_FALSE(Shown(Part("Arrow")));

  guide->CreateAt(a->GetTransform());
  h.Frame();
  EXPECT_TRUE(Shown(Part("Hand")));
  EXPECT_TRUE(Shown(Part("Circle")));
  EXPECT_NEAR(WorldOf(Part("Hand")).x, -3, 1e-4);
  EXPECT_NEAR(WorldOf(Part("ClickPosition")).x, -3, 1e-4);
  // The finger swings between +30 and -30 degrees, about 0.1 s a swing.
  Swings w = Watch(1);
  EXPECT_NEAR(w.hi, 30, 0.5);
  EXPECT_NEAR(w.lo, -30, 0.5);
  EXPECT_GE(w.reversals, 7);

  // A second tap moves the hand with one rocking finger.
  guide->CreateAt(b->GetTransform());
  EXPECT_NEAR(WorldOf(Part("Hand")).x, 3, 1e-4);
  w = Watch(1);
  EXPECT_NEAR(w.hi, 30, 0.5);
  EXPECT_LE(w.reversals, 10);  // one rocking sequence, not two

  h.Press(ScreenOf(WorldOf(a)));  // outside the press area, which followed the hand
  h.Frame();
  EXPECT_TRUE(Shown(Part("Hand")));
  EXPECT_FALSE(h.Logs().ContainsExact("点上了"));
  h.Release();
  h.Press(ScreenOf(WorldOf(b)));
  EXPECT_TRUE(h.Logs().ContainsExact("点上了"));
  EXPECT_FALSE(Shown(Part("Hand")));
  EXPECT_FALSE(Shown(Part("Circle")));
  EXPECT_FALSE(guide->IsPointGuide());
  // The finger no longer moves.
  float rest = FingerAngle();
  h.Release();
  h.Seconds(0.3);
  EXPECT_EQ(FingerAngle(), rest);
}

TEST_F(GuideTest, DragHintSlidesInRealTimeAndEndsItself) {
  Clock::SetTimeScale(0.001f);
  guide->CreateAt(a->GetTransform(), b->GetTransform());
  EXPECT_TRUE(guide->IsLineGuide());
  h.Seconds(0.25);
  Vec3 mid = WorldOf(Part("Hand"));
  EXPECT_NEAR(mid.x, 0, 0.15);
  EXPECT_NEAR(mid.y, 0.5, 0.1);
  // The press area waits at the end: pressing the start leaves the slide going.
  h.Press(ScreenOf(WorldOf(a)));
  EXPECT_TRUE(Shown(Part("Hand")));
  h.Release();
  h.Seconds(0.3);
  EXPECT_FALSE(Shown(Part("Hand")));
  EXPECT_FALSE(guide->IsLineGuide());
  EXPECT_FALSE(h.Logs().ContainsExact("点上了"));
}

TEST_F(GuideTest, ArrowStaysTwoAndAHalfSecondsAfterItsLastRequest) {
  guide->CreateArrowAt(a->GetTransform());
  h.Seconds(0.5);
  EXPECT_TRUE(Shown(Part("Arrow")));
  EXPECT_NEAR(Alpha("Arrow"), 1, 1e-3);
  h.Seconds(1.5);  // 2 s: asked again, the 2.5 s start over
  guide->CreateArrowAt(b->GetTransform());
  EXPECT_NEAR(WorldOf(Part("Arrow")).x, 3, 1e-4);
  h.Seconds(2.4);
  EXPECT_TRUE(Shown(Part("Arrow")));
  EXPECT_NEAR(Alpha("Arrow"), 1, 1e-3);
  h.Seconds(0.35);
  EXPECT_TRUE(Shown(Part("Arrow")));
  EXPECT_LT(Alpha("Arrow"), 0.9f);
  h.Seconds(0.3);
  EXPECT_FALSE(Shown(Part("Arrow")));

  // End hides it at once; its timer later leaves it hidden.
  guide->CreateArrowAt(a->GetTransform());
  h.Frame();
  guide->End();
  EXPECT_FALSE(Shown(Part("Arrow")));
  h.Seconds(3.5);
  EXPECT_FALSE(Shown(Part("Arrow")));
}

TEST_F(GuideTest, LeftArrowAndParticleRing) {
  guide->CreateLeftArrowAt(WorldOf(a));
  guide->CreateParticleAt(WorldOf(b));
  h.Seconds(0.5);
  EXPECT_NEAR(Alpha("ArrowLeft"), 1, 1e-3);
  EXPECT_TRUE(Shown(Part("ParticleCircle")));
  // A press in the area (now at the ring) ends the hints but leaves the ring its second.
  h.Press(ScreenOf(WorldOf(b)));
  EXPECT_TRUE(h.Logs().ContainsExact("点上了"));
  EXPECT_FALSE(Shown(Part("ArrowLeft")));
  EXPECT_TRUE(Shown(Part("ParticleCircle")));
  h.Release();
  h.Seconds(0.6);
  EXPECT_FALSE(Shown(Part("ParticleCircle")));

  // Unpressed, the left arrow fades in, waits 2 s, fades out and stays active at alpha 0.
  guide->CreateLeftArrowAt(WorldOf(a));
  h.Seconds(2.4);
  EXPECT_NEAR(Alpha("ArrowLeft"), 1, 1e-2);
  h.Seconds(0.7);
  EXPECT_NEAR(Alpha("ArrowLeft"), 0, 1e-3);
  EXPECT_TRUE(Shown(Part("ArrowLeft")));
}

TEST_F(GuideTest, LoopedDragHintWaitsWhileAFingerIsAtWorkAndStopsOnCancel) {
  guide->CreateAtLoop(a->GetTransform(), b->GetTransform(), "Key");
  h.Frames(2);
  EXPECT_TRUE(guide->IsLineGuide());
  EXPECT_TRUE(Shown(Part("Hand")));  // the first slide at once
  h.Seconds(0.6);
  EXPECT_FALSE(Shown(Part("Hand")));
  // A finger at work (held on something that takes it, away from the press area) over the next
  // period: no slide at all.
  h.Press("Canvas/Knob");
  EXPECT_EQ(ShownFrames(2), 0);
  h.Release();
  // Lifted, the period after slides again, for half a second; a palm resting on nothing does not
  // hold it back.
  h.Press(Vec2{100, 100}, 7);
  EXPECT_NEAR(ShownFrames(2), 30, 2);
  h.Release(7);
  guide->Cancel("Key");
  EXPECT_EQ(LoopExec::Instance()->Count(), 0u);
  EXPECT_EQ(ShownFrames(4.6), 0);
  guide->Cancel("NoSuchKey");
}

TEST_F(GuideTest, LoopedTapHintComesBackAfterThePressThatEndedIt) {
  guide->CreateAtLoop(a->GetTransform(), "Tap");
  h.Frames(2);
  ASSERT_TRUE(Shown(Part("Hand")));
  h.Press(ScreenOf(WorldOf(a)));
  EXPECT_FALSE(Shown(Part("Hand")));
  h.Release();
  h.Seconds(1.5);
  EXPECT_FALSE(Shown(Part("Hand")));
  h.Seconds(0.6);  // the next period, 2 s of game time after the first
  EXPECT_TRUE(Shown(Part("Hand")));
  EXPECT_NEAR(WorldOf(Part("Hand")).x, -3, 1e-4);
  // Cancelled, the tap on the screen stays until something ends it.
  guide->Cancel("Tap");
  h.Seconds(3);
  EXPECT_TRUE(Shown(Part("Hand")));
  guide->End();
  h.Seconds(2.5);
  EXPECT_FALSE(Shown(Part("Hand")));
}

TEST_F(GuideTest, HandKeepsRealTimeAtATinyTimeScale) {
  Clock::SetTimeScale(0.001f);
  guide->CreateAtLoop(a->GetTransform(), b->GetTransform(), "Drag");
  // A slide starts every 2 s of real time and lasts 0.5 s.
  int slides = 0, shownFrames = 0;
  bool was = false;
  for (int i = 0; i < 60 * 7; ++i) {
    h.Frame();
    bool now = Shown(Part("Hand"));
    if (now && !was) ++slides;
    shownFrames += now ? 1 : 0;
    was = now;
  }
  EXPECT_EQ(slides, 4);
  EXPECT_NEAR(shownFrames, 4 * 30, 4);
  guide->Cancel("Drag");
  // The finger still swings every 0.1 s of real time.
  guide->CreateAt(a->GetTransform());
  Swings w = Watch(1);
  EXPECT_NEAR(w.lo, -30, 0.5);
  EXPECT_GE(w.reversals, 7);
}
