// Value tweens without callbacks take a shorter step than the rest: every frame they must write exactly
// what the same tween with a callback writes, through loop ends, yoyo turns, delays, time scales and
// the end.
#include "TweenTestSupport.h"
#include "engine/object/World.h"

using namespace tween_tests;

TEST_F(TweenTest, AValueTweenWithoutCallbacksWritesWhatTheSameTweenWithACallbackWrites) {
  struct Case {
    const char* name;
    Ease ease;
    int loops;
    LoopType type;
    float delay;
    float timeScale;
    float duration;
  };
  const Case cases[] = {
      {"out-quad yoyo endless", Ease::OutQuad, -1, LoopType::Yoyo, 0, 1, 0.7f},
      {"linear restart 3", Ease::Linear, 3, LoopType::Restart, 0.1f, 1, 0.45f},
      {"in-out-sine yoyo 2, delayed", Ease::InOutSine, 2, LoopType::Yoyo, 0.35f, 1, 0.5f},
      {"out-back incremental 3", Ease::OutBack, 3, LoopType::Incremental, 0, 1, 0.4f},
      {"out-quad once, slowed", Ease::OutQuad, 1, LoopType::Restart, 0, 0.37f, 1.1f},
      {"in-expo once, shorter than a frame", Ease::InExpo, 2, LoopType::Restart, 0, 1, 0.004f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* plain = Make("Plain");
    SceneObject* watched = Make("Watched");
    int updates = 0;
    Tween tp = Tweens::LocalMove(plain->GetTransform(), {3, -2, 1}, c.duration)
                   .SetEase(c.ease)
                   .SetLoops(c.loops, c.type)
                   .SetDelay(c.delay)
                   .SetTimeScale(c.timeScale);
    Tween tw = Tweens::LocalMove(watched->GetTransform(), {3, -2, 1}, c.duration)
                   .SetEase(c.ease)
                   .SetLoops(c.loops, c.type)
                   .SetDelay(c.delay)
                   .SetTimeScale(c.timeScale)
                   .OnUpdate([&updates] { ++updates; });
    for (int f = 0; f < 240; ++f) {
      Frames(1);
      Vec3 a = plain->GetTransform()->LocalPosition(), b = watched->GetTransform()->LocalPosition();
      ASSERT_EQ(a.x, b.x) << "frame " << f;
      ASSERT_EQ(a.y, b.y) << "frame " << f;
      ASSERT_EQ(a.z, b.z) << "frame " << f;
      ASSERT_EQ(tp.IsActive(), tw.IsActive()) << "frame " << f;
    }
    EXPECT_GT(updates, 0);
    DestroyNow(plain);
    DestroyNow(watched);
  }
}

TEST_F(TweenTest, PlainValueTweensKeepTheirOrderAndEndWithTheirTargets) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B");
  // Two plain tweens on one value: the newer writes last and shows. It reads its start after the
  // older one's first write (x = 10 / 60).
  Tweens::LocalMoveX(a->GetTransform(), 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Tweens::LocalMoveX(a->GetTransform(), -10, 2).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Tweens::LocalMoveX(b->GetTransform(), 5, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Frames(30);
  const float start = 10.0f / 60;
  EXPECT_NEAR(a->GetTransform()->LocalPosition().x, start + (-10 - start) * 0.25f, 1e-3);
  EXPECT_NEAR(b->GetTransform()->LocalPosition().x, 2.5f, 1e-3);
  EXPECT_EQ(Tweens::ActiveCount(), 3);
  // Kill by target finds both of A's; the destroyed B's tween ends quietly on the next step.
  EXPECT_EQ(Tweens::Kill(a->GetTransform()), 2);
  float ax = a->GetTransform()->LocalPosition().x;
  Destroy(b);
  Frames(2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(a->GetTransform()->LocalPosition().x, ax);
}
