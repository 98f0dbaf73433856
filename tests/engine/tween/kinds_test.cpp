// Every tween kind, eases and clocks: values at chosen times under the fixed 1/60 s step.
#include <cmath>
#include <functional>

#include "TweenTestSupport.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

using namespace tween_tests;

namespace {

using Values = std::vector<float>;

// One row of the table: how to build the tween, what to read from the item, and the expected
// reading at five moments. The row sets no ease or delay itself; the test adds a linear ease and a
// 0.5 s delay to each.
struct KindCase {
  const char* name;
  std::function<Tween(SceneObject* item)> make;
  std::function<Values(SceneObject* item)> read;
  // When made, when its 0.5 s delay has passed, then a quarter, half and all of its 1 s.
  Values made, afterDelay, quarter, half, end;
  // Compares the readings as angles, so that 540 matches 180 and -45 matches 315.
  bool angles = false;
  // Runs after the common placement and before the tween is made, for rows that need another
  // starting pose.
  std::function<void(SceneObject* parent, SceneObject* item)> setup = nullptr;
};

Transform* Tr(SceneObject* o) { return o->GetTransform(); }
UIRect* Rc(SceneObject* o) { return o->GetRect(); }
Values V3(Vec3 v) { return {v.x, v.y, v.z}; }
Values Local(SceneObject* o) { return V3(Tr(o)->LocalPosition()); }
// The parent stands at x 10, so the item's local (1, 2, 3) reads as (11, 2, 3) here. A tween that
// mixed up the two spaces would be off by 10.
Values World(SceneObject* o) { return V3(Tr(o)->Position()); }
Values Euler(SceneObject* o) { return V3(Tr(o)->LocalEulerAngles()); }
Values Scale(SceneObject* o) { return V3(Tr(o)->LocalScale()); }
Values Anchored(SceneObject* o) { return V3(Rc(o)->AnchoredPosition3D()); }

// The size check must be fatal, since the loop indexes both lists by the length of the first. It
// ends only this function, so the calling test goes on to its next check.
void ExpectNear(const Values& want, const Values& got, bool angles, const std::string& where) {
  ASSERT_EQ(want.size(), got.size()) << where;
  for (size_t i = 0; i < want.size(); ++i) {
    // DeltaAngle takes the shortest way round, so a wanted -22.5 and a reading of 337.5 differ by
    // 0. Angles get a wider tolerance, 0.05 degrees instead of 0.001.
    float diff = angles ? Mathf::DeltaAngle(want[i], got[i]) : got[i] - want[i];
    EXPECT_NEAR(diff, 0.0f, angles ? 0.05f : 1e-3f) << where << " [" << i << "] want " << want[i] << " got " << got[i];
  }
}

// Most rows are plain straight lines: Move goes from x 11 to 20, so a quarter of the way is 11 + 9
// / 4 = 13.25. Beyond 360, a turn to 540 passes 135 and 270 and reads 180 at its end. A hop rises
// by 4 * height * t * (1 - t), so height 4 adds 3 at a quarter and 4 half-way. A punch of 2 adds 2
// * 0.75 = 1.5 at a quarter.
std::vector<KindCase> Cases() {
  return {
      {"Move", [](SceneObject* o) { return Tweens::Move(Tr(o), {20, 4, 3}, 1); }, World,
       {11, 2, 3}, {11, 2, 3}, {13.25f, 2.5f, 3}, {15.5f, 3, 3}, {20, 4, 3}},
      {"MoveX", [](SceneObject* o) { return Tweens::MoveX(Tr(o), 21, 1); }, World,
       {11, 2, 3}, {11, 2, 3}, {13.5f, 2, 3}, {16, 2, 3}, {21, 2, 3}},
      {"MoveY", [](SceneObject* o) { return Tweens::MoveY(Tr(o), 12, 1); }, World,
       {11, 2, 3}, {11, 2, 3}, {11, 4.5f, 3}, {11, 7, 3}, {11, 12, 3}},
      {"LocalMove", [](SceneObject* o) { return Tweens::LocalMove(Tr(o), {5, 6, 7}, 1); }, Local,
       {1, 2, 3}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {5, 6, 7}},
      {"LocalMoveX", [](SceneObject* o) { return Tweens::LocalMoveX(Tr(o), 5, 1); }, Local,
       {1, 2, 3}, {1, 2, 3}, {2, 2, 3}, {3, 2, 3}, {5, 2, 3}},
      {"LocalMoveY", [](SceneObject* o) { return Tweens::LocalMoveY(Tr(o), 6, 1); }, Local,
       {1, 2, 3}, {1, 2, 3}, {1, 3, 3}, {1, 4, 3}, {1, 6, 3}},
      {"AnchorMove", [](SceneObject* o) { return Tweens::AnchorMove(Rc(o), {5, 6}, 1); }, Anchored,
       {1, 2, 3}, {1, 2, 3}, {2, 3, 3}, {3, 4, 3}, {5, 6, 3}},
      {"AnchorMove3D", [](SceneObject* o) { return Tweens::AnchorMove3D(Rc(o), {5, 6, 7}, 1); }, Anchored,
       {1, 2, 3}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {5, 6, 7}},
      {"AnchorMoveX", [](SceneObject* o) { return Tweens::AnchorMoveX(Rc(o), 5, 1); }, Anchored,
       {1, 2, 3}, {1, 2, 3}, {2, 2, 3}, {3, 2, 3}, {5, 2, 3}},
      {"AnchorMoveY", [](SceneObject* o) { return Tweens::AnchorMoveY(Rc(o), 6, 1); }, Anchored,
       {1, 2, 3}, {1, 2, 3}, {1, 3, 3}, {1, 4, 3}, {1, 6, 3}},
      {"LocalRotate fast", [](SceneObject* o) { return Tweens::LocalRotate(Tr(o), {0, 0, 90}, 1); }, Euler,
       {0, 0, 0}, {0, 0, 0}, {0, 0, 22.5f}, {0, 0, 45}, {0, 0, 90}, true},
      // The shortest way to 270 is back through 315.
      {"LocalRotate fast the short way", [](SceneObject* o) { return Tweens::LocalRotate(Tr(o), {0, 0, 270}, 1); },
       Euler, {0, 0, 0}, {0, 0, 0}, {0, 0, -22.5f}, {0, 0, -45}, {0, 0, 270}, true},
      {"LocalRotate beyond 360",
       [](SceneObject* o) { return Tweens::LocalRotate(Tr(o), {0, 0, 540}, 1, RotateMode::Beyond360); }, Euler,
       {0, 0, 0}, {0, 0, 0}, {0, 0, 135}, {0, 0, 270}, {0, 0, 180}, true},
      {"LocalRotate add", [](SceneObject* o) { return Tweens::LocalRotate(Tr(o), {0, 0, 90}, 1, RotateMode::Add); },
       Euler, {0, 0, 30}, {0, 0, 30}, {0, 0, 52.5f}, {0, 0, 75}, {0, 0, 120}, true,
       [](SceneObject*, SceneObject* o) { Tr(o)->SetLocalEulerAngles({0, 0, 30}); }},
      // World angles under a parent turned by 30: the local angle goes from 0 to 60.
      {"Rotate world", [](SceneObject* o) { return Tweens::Rotate(Tr(o), {0, 0, 90}, 1); }, Euler,
       {0, 0, 0}, {0, 0, 0}, {0, 0, 15}, {0, 0, 30}, {0, 0, 60}, true,
       [](SceneObject* p, SceneObject*) { Tr(p)->SetLocalEulerAngles({0, 0, 30}); }},
      {"Scale uniform", [](SceneObject* o) { return Tweens::Scale(Tr(o), 3.0f, 1); }, Scale,
       {1, 1, 1}, {1, 1, 1}, {1.5f, 1.5f, 1.5f}, {2, 2, 2}, {3, 3, 3}},
      {"Scale 3D", [](SceneObject* o) { return Tweens::Scale(Tr(o), Vec3{2, 3, 4}, 1); }, Scale,
       {1, 1, 1}, {1, 1, 1}, {1.25f, 1.5f, 1.75f}, {1.5f, 2, 2.5f}, {2, 3, 4}},
      // One hop of height 4: three quarters of the way up at a quarter, at the top half-way.
      {"LocalJump", [](SceneObject* o) { return Tweens::LocalJump(Tr(o), {5, 2, 3}, 4, 1, 1); }, Local,
       {1, 2, 3}, {1, 2, 3}, {2, 5, 3}, {3, 6, 3}, {5, 2, 3}},
      // Two hops: half-way is a landing.
      {"LocalJump two hops", [](SceneObject* o) { return Tweens::LocalJump(Tr(o), {5, 2, 3}, 4, 2, 1); }, Local,
       {1, 2, 3}, {1, 2, 3}, {2, 6, 3}, {3, 2, 3}, {5, 2, 3}},
      {"Jump world", [](SceneObject* o) { return Tweens::Jump(Tr(o), {15, 2, 3}, 4, 1, 1); }, World,
       {11, 2, 3}, {11, 2, 3}, {12, 5, 3}, {13, 6, 3}, {15, 2, 3}},
      // One swing out and back, fading: sin(2 pi t) (1 - t).
      {"PunchPosition", [](SceneObject* o) { return Tweens::PunchPosition(Tr(o), {2, 0, 0}, 1, 1, 1); }, Local,
       {1, 2, 3}, {1, 2, 3}, {2.5f, 2, 3}, {1, 2, 3}, {1, 2, 3}},
      {"PunchRotation", [](SceneObject* o) { return Tweens::PunchRotation(Tr(o), {0, 0, 40}, 1, 1, 1); }, Euler,
       {0, 0, 0}, {0, 0, 0}, {0, 0, 30}, {0, 0, 0}, {0, 0, 0}, true},
      {"PunchScale", [](SceneObject* o) { return Tweens::PunchScale(Tr(o), {1, 1, 1}, 1, 1, 1); }, Scale,
       {1, 1, 1}, {1, 1, 1}, {1.75f, 1.75f, 1.75f}, {1, 1, 1}, {1, 1, 1}},
      {"Float",
       [](SceneObject* o) {
         // The holder is added while the tween is being made, so the reader may look it up only
         // after that. The value goes from 2 to 10 and is 2 + 8 / 4 = 4 at a quarter.
         auto* holder = o->AddComponent<Holder>();
         holder->value = 2;
         return Tweens::Float(
             holder, [holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 10, 1);
       },
       [](SceneObject* o) { return Values{o->GetComponent<Holder>()->value}; }, {2}, {2}, {4}, {6}, {10}},
      // From(): the given value is the start, shown at once; the current value is the end.
      {"From", [](SceneObject* o) { return Tweens::LocalMove(Tr(o), {5, 6, 7}, 1).From(); }, Local,
       {5, 6, 7}, {5, 6, 7}, {4, 5, 6}, {3, 4, 5}, {1, 2, 3}},
      {"From a value", [](SceneObject* o) { return Tweens::LocalMoveX(Tr(o), 5, 1).From(-3.0f); }, Local,
       {-3, 2, 3}, {-3, 2, 3}, {-1, 2, 3}, {1, 2, 3}, {5, 2, 3}},
      {"From an angle", [](SceneObject* o) { return Tweens::LocalRotate(Tr(o), {0, 0, 0}, 1).From(Vec3{0, 0, 80}); },
       Euler, {0, 0, 80}, {0, 0, 80}, {0, 0, 60}, {0, 0, 40}, {0, 0, 0}, true},
      {"Relative", [](SceneObject* o) { return Tweens::LocalMove(Tr(o), {4, 4, 4}, 1).SetRelative(); }, Local,
       {1, 2, 3}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {5, 6, 7}},
  };
}

}  // namespace

// Runs each row through the same timeline: 30 frames of delay, then 15, 15 and 30 frames to a
// quarter, half and all of the 1 s move. Each row gets its own parent and item.
TEST_F(TweenTest, EveryKindAtItsStartAfterItsDelayMidwayAndAtItsEnd) {
  for (const KindCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    SceneObject* parent = Make("P");
    Tr(parent)->SetPosition({10, 0, 0});
    // The item needs a UI rect, because the anchor rows tween it and the start position is set
    // through it.
    SceneObject* item = Make("Item", Tr(parent), true);
    Rc(item)->SetAnchoredPosition3D({1, 2, 3});
    if (c.setup) c.setup(parent, item);
    Tween t = c.make(item);
    // Ease and delay are set after the tween has been made. The first check then shows that a From
    // tween is already at its given value before the delay has begun to run.
    t.SetEase(Ease::Linear).SetDelay(0.5f);
    ExpectNear(c.made, c.read(item), c.angles, "made");
    Frames(30);
    ExpectNear(c.afterDelay, c.read(item), c.angles, "after the delay");
    Frames(15);
    ExpectNear(c.quarter, c.read(item), c.angles, "a quarter");
    Frames(15);
    ExpectNear(c.half, c.read(item), c.angles, "half-way");
    EXPECT_TRUE(t.IsActive());
    Frames(30);
    ExpectNear(c.end, c.read(item), c.angles, "the end");
    // One frame more is allowed before the tween has to be inactive, so the check doesn't depend
    // on 90 steps of 1/60 s adding up to exactly 1.5.
    Frames(1);
    EXPECT_FALSE(t.IsActive());
    ExpectNear(c.end, c.read(item), c.angles, "after the end");
    DestroyNow(parent);
  }
}

TEST_F(TweenTest, EasesByNameAtChosenPoints) {
  struct EaseCase {
    Ease ease;
    float t, want;
  };
  // The In and Out forms mirror each other, In(t) = 1 - Out(1 - t). So InBack at 0.5 is 1 -
  // 1.08769 = -0.08769, and InElastic at 0.9 is 1 - 1.25 = -0.25. Back and elastic leave the range
  // 0 to 1 on purpose, so callers must not clamp the result.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 0.29289f},    {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InCirc, 0.5f, 0.13397f},    {Ease::OutBack, 0.5f, 1.08769f},
      {Ease::InBack, 0.5f, -0.08769f},   {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.1f, 1.25f},  {Ease::InElastic, 0.9f, -0.25f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.want, 1e-4f) << EaseName(c.ease) << " at " << c.t;
  // The ends must be exact, not just near, for a tween to start and land on its values. An
  // exponential ease needs care here: 2^(10 * (t - 1)) alone gives about 0.001 at 0.
  for (int i = 0; i < kEaseCount; ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_EQ(EvaluateEase(e, 0), 0.0f) << EaseName(e);
    EXPECT_EQ(EvaluateEase(e, 1), 1.0f) << EaseName(e);
  }
  // A number past the table (from scene data) eases as the default.
  EXPECT_EQ(EvaluateEase(static_cast<Ease>(200), 0.5f), EvaluateEase(kDefaultEase, 0.5f));
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEasesAndCurvesShapeTheTween) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B");
  SceneObject* c = Make("C");
  // No ease is set here, so the default shapes the move: half-way OutQuad gives 0.75, hence 75.
  Tweens::LocalMoveX(Tr(a), 100, 1);
  Tweens::LocalMoveX(Tr(b), 100, 1).SetEase(Ease::OutBack);
  // The curve's value is the share of the way covered. It rises to 2 over the second, so it is
  // already 1 half-way and x stands at 100.
  Tweens::LocalMoveX(Tr(c), 100, 1).SetEase(AnimationCurve::Linear(0, 0, 1, 2));
  Frames(30);
  EXPECT_NEAR(Tr(a)->LocalPosition().x, 75, 1e-2);
  EXPECT_GT(Tr(b)->LocalPosition().x, 100);  // overshoots before settling
  EXPECT_NEAR(Tr(c)->LocalPosition().x, 100, 1e-2);
  Frames(31);
  EXPECT_NEAR(Tr(a)->LocalPosition().x, 100, 1e-3);
  EXPECT_NEAR(Tr(b)->LocalPosition().x, 100, 1e-3);
}

TEST_F(TweenTest, ClocksTimeScalesAndTheRealClock) {
  SceneObject* game = Make("Game");
  SceneObject* real = Make("Real");
  SceneObject* fast = Make("Fast");
  Tweens::LocalMoveX(Tr(game), 10, 1).SetEase(Ease::Linear);
  Tweens::LocalMoveX(Tr(real), 10, 1).SetEase(Ease::Linear).SetRealTime();
  Tweens::LocalMoveX(Tr(fast), 10, 1).SetEase(Ease::Linear).SetTimeScale(2);
  // The scale changes after the tweens were made, so it has to be read in each frame and not kept
  // from their creation.
  Clock::SetTimeScale(0.5f);
  // Half a second of real time is 0.25 s of game time. The plain tween is at 2.5, the real-time
  // one at 5, and the doubled one makes up for the halved clock and is also at 5.
  Frames(30);
  EXPECT_NEAR(Tr(game)->LocalPosition().x, 2.5f, 1e-3);
  EXPECT_NEAR(Tr(real)->LocalPosition().x, 5, 1e-3);
  EXPECT_NEAR(Tr(fast)->LocalPosition().x, 5, 1e-3);
  // At scale 0 a tween's own factor of 2 doesn't help, as 2 * 0 is still 0. Only the real-time
  // tween goes on to 10.
  Clock::SetTimeScale(0);
  Frames(30);
  EXPECT_NEAR(Tr(game)->LocalPosition().x, 2.5f, 1e-3);  // stopped
  EXPECT_NEAR(Tr(real)->LocalPosition().x, 10, 1e-3);
  EXPECT_NEAR(Tr(fast)->LocalPosition().x, 5, 1e-3);
}

TEST_F(TweenTest, TinyTimeScalesStillAdvanceAndATweenCanRunInRealTimeThroughItsOwnScale) {
  SceneObject* slow = Make("Slow");
  SceneObject* hand = Make("Hand");
  // A frame now advances game time by less than a millionth of a second. Such a step must not be
  // rounded away or treated as a stopped clock.
  Clock::SetTimeScale(0.00001f);
  Tweens::LocalMoveX(Tr(slow), 1000, 1).SetEase(Ease::Linear);
  // 1 / time scale, as a hint hand that must keep real time.
  Tweens::LocalMoveX(Tr(hand), 10, 0.5f).SetEase(Ease::Linear).SetTimeScale(1.0f / 0.00001f);
  Frames(15);
  EXPECT_GT(Tr(slow)->LocalPosition().x, 0.0f);
  // A quarter of a second at this scale is 0.0000025 s of game time, which moves x by 0.0025 of
  // its 1000.
  EXPECT_NEAR(Tr(slow)->LocalPosition().x, 1000 * 0.25 * 0.00001, 1e-5);
  // Its own scale of 100000 cancels the clock's, so 15 frames count as 0.25 s, half of its 0.5 s.
  EXPECT_NEAR(Tr(hand)->LocalPosition().x, 5, 1e-2);
  Frames(15);
  EXPECT_NEAR(Tr(hand)->LocalPosition().x, 10, 1e-4);
}

TEST_F(TweenTest, IncrementalFastRotationsKeepTurningTheSameWay) {
  // An endless spin: 30 degrees less every 0.1 s, from wherever it stands.
  SceneObject* spinner = Make("Spinner");
  // From 10 the shortest way to -20 is 30 degrees back, and each later loop must repeat that same
  // turn from where the last one ended.
  Tr(spinner)->SetLocalEulerAngles({0, 0, 10});
  Tweens::LocalRotate(Tr(spinner), {0, 0, -20}, 0.1f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  // A turn of 350 degrees in three steps no larger than 170, on the world rotation.
  SceneObject* stepper = Make("Stepper");
  // Each step turns by 116.67 degrees, below 180, so the shortest way is the wanted one. A single
  // fast turn to 350 would go back by 10 degrees instead.
  Tweens::Rotate(Tr(stepper), {0, 0, 350.0f / 3}, 1.0f / 3).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Frames(18);  // 0.3 s: three spins; the stepper 0.3 of its way, in its first step
  // Three loops of -30 take the spinner from 10 to -80. Angles are compared as differences because
  // the reading may come back as 280.
  EXPECT_NEAR(Mathf::DeltaAngle(Tr(spinner)->LocalEulerAngles().z, 10 - 90), 0, 0.05f);
  EXPECT_NEAR(Mathf::DeltaAngle(Tr(stepper)->LocalEulerAngles().z, 105), 0, 0.05f);
  // Frame 42 is 0.7 s, past the start of the third step at 0.667 s, so the stepper is at 0.7 * 350
  // = 245.
  Frames(24);  // 0.7 s: into the third step
  EXPECT_NEAR(Mathf::DeltaAngle(Tr(stepper)->LocalEulerAngles().z, 245), 0, 0.05f);
  Frames(18);
  EXPECT_NEAR(Mathf::DeltaAngle(Tr(spinner)->LocalEulerAngles().z, 10 - 300), 0, 0.05f);
  EXPECT_NEAR(Mathf::DeltaAngle(Tr(stepper)->LocalEulerAngles().z, 350), 0, 1e-2f);
  // The stepper has used up its three loops and must hold 350, while the endless spinner keeps
  // turning.
  Frames(60);
  EXPECT_NEAR(Mathf::DeltaAngle(Tr(stepper)->LocalEulerAngles().z, 350), 0, 1e-2f);
}
