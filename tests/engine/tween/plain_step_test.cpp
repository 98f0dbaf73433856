// Value tweens without callbacks take a shorter step than the rest: every frame they must write exactly
// what the same tween with a callback writes, through loop ends, yoyo turns, delays, time scales and
// the end.
#include "TweenTestSupport.h"
#include "engine/object/World.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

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
  // Several of each, the plain ones made first: they share a lane and step four, two and one at a time.
  const float lengths[] = {1, 1.37f, 0.61f, 2.9f, 0.83f, 1.91f, 0.47f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SceneObject*> plain, watched;
    std::vector<Tween> tp, tw;
    int updates = 0;
    for (float k : lengths) {
      plain.push_back(Make("Plain"));
      tp.push_back(Tweens::LocalMove(plain.back()->GetTransform(), {3, -2, 1}, c.duration * k)
                       .SetEase(c.ease)
                       .SetLoops(c.loops, c.type)
                       .SetDelay(c.delay)
                       .SetTimeScale(c.timeScale));
    }
    for (float k : lengths) {
      watched.push_back(Make("Watched"));
      tw.push_back(Tweens::LocalMove(watched.back()->GetTransform(), {3, -2, 1}, c.duration * k)
                       .SetEase(c.ease)
                       .SetLoops(c.loops, c.type)
                       .SetDelay(c.delay)
                       .SetTimeScale(c.timeScale)
                       .OnUpdate([&updates] { ++updates; }));
    }
    for (int f = 0; f < 240; ++f) {
      Frames(1);
      for (size_t i = 0; i < plain.size(); ++i) {
        Vec3 a = plain[i]->GetTransform()->LocalPosition(), b = watched[i]->GetTransform()->LocalPosition();
        ASSERT_EQ(a.x, b.x) << "frame " << f << ", tween " << i;
        ASSERT_EQ(a.y, b.y) << "frame " << f << ", tween " << i;
        ASSERT_EQ(a.z, b.z) << "frame " << f << ", tween " << i;
        ASSERT_EQ(tp[i].IsActive(), tw[i].IsActive()) << "frame " << f << ", tween " << i;
      }
    }
    EXPECT_GT(updates, 0);
    for (size_t i = 0; i < plain.size(); ++i) {
      DestroyNow(plain[i]);
      DestroyNow(watched[i]);
    }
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

namespace {

// The plain one of a pair steps without its state, the watched one (a callback) through the full step.
// Alone on a root's local position the plain one steps in a lane; as a world move of a child it stays
// hot in the ordered walk.
Tween MakeMove(Transform* t, bool world, int* updates) {
  Tween tw = world ? Tweens::Move(t, {3, -2, 1}, 0.6f) : Tweens::LocalMove(t, {3, -2, 1}, 0.6f);
  tw.SetLoops(-1, LoopType::Yoyo).SetDelay(0.05f);
  if (updates) tw.OnUpdate([updates] { ++*updates; });
  return tw;
}

}  // namespace

// Every other operation on a tween that steps without its state first gives its clock back: from then
// on it must behave as the same tween stepped in full all along.
TEST_F(TweenTest, AnOperationOnAPlainRunningTweenActsAsOnATweenSteppedInFull) {
  struct Op {
    const char* name;
    std::function<void(Tween&)> act;
  };
  const Op ops[] = {
      {"ease", [](Tween& t) { t.SetEase(Ease::InOutSine); }},
      {"loops", [](Tween& t) { t.SetLoops(3, LoopType::Restart); }},
      {"time scale", [](Tween& t) { t.SetTimeScale(0.4f); }},
      {"pause", [](Tween& t) { t.Pause(); }},
      {"restart", [](Tween& t) { t.Restart(); }},
      {"restart from here", [](Tween& t) { t.Restart(false, true); }},
      {"complete", [](Tween& t) { t.Complete(); }},
      {"kill", [](Tween& t) { t.Kill(); }},
      {"kill completing", [](Tween& t) { t.Kill(true); }},
      {"no auto kill, loops 2", [](Tween& t) { t.SetAutoKill(false).SetLoops(2); }},
      {"a callback of its own", [](Tween& t) { t.OnStepComplete([] {}); }},
  };
  for (bool world : {false, true}) {
    for (const Op& op : ops) {
      SCOPED_TRACE(std::string(op.name) + (world ? ", world move of a child" : ", local move of a root"));
      SceneObject* parent = Make("Parent");
      parent->GetTransform()->SetLocalPosition({1, 2, 0});
      Transform* under = world ? parent->GetTransform() : nullptr;
      SceneObject* plain = Make("Plain", under);
      SceneObject* watched = Make("Watched", under);
      int updates = 0;
      Tween tp = MakeMove(plain->GetTransform(), world, nullptr);
      Tween tw = MakeMove(watched->GetTransform(), world, &updates);
      for (int f = 0; f < 200; ++f) {
        if (f == 47) {
          op.act(tp);
          op.act(tw);
        }
        if (f == 80) {  // after a pause, on again
          tp.Play();
          tw.Play();
        }
        Frames(1);
        Vec3 a = plain->GetTransform()->LocalPosition(), b = watched->GetTransform()->LocalPosition();
        ASSERT_EQ(a.x, b.x) << "frame " << f;
        ASSERT_EQ(a.y, b.y) << "frame " << f;
        ASSERT_EQ(a.z, b.z) << "frame " << f;
        ASSERT_EQ(tp.IsActive(), tw.IsActive()) << "frame " << f;
        ASSERT_EQ(tp.IsPlaying(), tw.IsPlaying()) << "frame " << f;
      }
      EXPECT_GT(updates, 0);
      DestroyNow(parent);
      DestroyNow(plain);
      DestroyNow(watched);
    }
  }
}

// Tweens that step apart from the ordered walk still step in creation order: a callback of a tween
// sees the values of the tweens made before it already stepped and of those made after it not yet,
// and a new tween on the value of such a tween writes after it.
TEST_F(TweenTest, PlainTweensSteppedApartKeepCreationOrderWithTheRest) {
  SceneObject* older = Make("Older");
  SceneObject* reader = Make("Reader");
  SceneObject* newer = Make("Newer");
  Tweens::LocalMoveX(older->GetTransform(), 6, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  float seenOlder = 0, seenNewer = 0;
  Tweens::LocalMoveX(reader->GetTransform(), 1, 1).SetLoops(-1).OnUpdate([&] {
    seenOlder = older->GetTransform()->LocalPosition().x;
    seenNewer = newer->GetTransform()->LocalPosition().x;
  });
  Tweens::LocalMoveX(newer->GetTransform(), 6, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  for (int f = 1; f <= 40; ++f) {
    Frames(1);
    SCOPED_TRACE(f);
    ASSERT_EQ(seenOlder, older->GetTransform()->LocalPosition().x);
    if (f > 1) {
      ASSERT_LT(seenNewer, newer->GetTransform()->LocalPosition().x);  // a frame behind
    }
  }
  // A newer tween on the same value: both write, the newer shows.
  Tweens::LocalMoveX(older->GetTransform(), -20, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  float from = older->GetTransform()->LocalPosition().x;
  Frames(1);
  float start = from + 6.0f / 60;  // the older one's write, read as the newer's start
  EXPECT_NEAR(older->GetTransform()->LocalPosition().x, start + (-20 - start) / 60, 1e-4);
  Frames(29);
  EXPECT_NEAR(older->GetTransform()->LocalPosition().x, start + (-20 - start) * 0.5f, 1e-3);
  EXPECT_EQ(Tweens::ActiveCount(), 4);
}

// However and whenever the target goes, its plain tweens end quietly, the others run on, and nothing
// is written to what is gone (the sanitizer build reads freed memory as an error).
TEST_F(TweenTest, PlainTweensEndWithTheirTargetOnAnyFrame) {
  struct Way {
    const char* name;
    std::function<void(SceneObject*, bool& armed)> act;
  };
  const Way ways[] = {
      {"destroyed", [](SceneObject* o, bool&) { Destroy(o); }},
      {"destroyed at once", [](SceneObject* o, bool&) { DestroyNow(o); }},
      {"its parent destroyed at once", [](SceneObject* o, bool&) { DestroyNow(o->Parent()); }},
      {"its transform swapped for a rectangle", [](SceneObject* o, bool&) { o->EnsureRect(); }},
      {"destroyed at once by an older tween's callback in the next step",
       [](SceneObject*, bool& armed) { armed = true; }},
  };
  for (const Way& way : ways) {
    for (int at = 0; at < 40; at += 3) {
      SCOPED_TRACE(std::string(way.name) + ", frame " + std::to_string(at));
      SceneObject* holder = Make("Holder");
      SceneObject* o = Make("Target", holder->GetTransform());
      Ref<SceneObject> targetRef(o), holderRef(holder);
      SceneObject* other = Make("Other");
      SceneObject* clock = Make("Clock");
      bool armed = false;
      Tween killer = Tweens::LocalMoveY(clock->GetTransform(), 1, 5).SetLoops(-1).OnUpdate([o, &armed] {
        if (!armed) return;
        armed = false;
        DestroyNow(o);
      });
      Tweens::LocalMove(o->GetTransform(), {2, 2, 0}, 0.2f).SetLoops(-1, LoopType::Yoyo);
      Tweens::Scale(o->GetTransform(), 2.0f, 0.3f).SetLoops(3);
      Tweens::LocalMove(o->GetTransform(), {1, 0, 0}, 0.25f).SetLoops(2).SetRelative();
      Tween keeps = Tweens::LocalMoveX(other->GetTransform(), 4, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
      Frames(at);
      way.act(o, armed);
      Frames(3);
      EXPECT_EQ(Tweens::ActiveCount(), 2);
      EXPECT_TRUE(killer.IsActive());
      EXPECT_TRUE(keeps.IsActive());
      Frames(2);
      EXPECT_NEAR(other->GetTransform()->LocalPosition().x,
                  4 * std::fmod(static_cast<float>(at + 5) / 60 / 0.5f, 1.0f), 1e-3);
      killer.Kill();
      keeps.Kill();
      if (SceneObject* left = targetRef.Get()) DestroyNow(left);
      if (SceneObject* left = holderRef.Get()) DestroyNow(left);
      DestroyNow(other);
      DestroyNow(clock);
      Frames(1);
      ASSERT_EQ(Tweens::ActiveCount(), 0);
    }
  }
}

namespace {

// Destroys a target in its frame step when armed, and notes after the tween step whether the tween
// still runs.
class Destroyer : public Component {
 public:
  SceneObject* target = nullptr;
  Tween watched;
  bool armed = false;
  std::vector<bool> activeAfter;
  void OnFrame() override {
    if (armed && target) Destroy(target);
    armed = false;
  }
  void OnAfterFrame() override { activeAfter.push_back(watched.IsActive()); }
};

}  // namespace

// A destroyed target reads as absent at once: the tween step that follows ends its tweens, before the
// frame's end, whether they step in full or not.
TEST_F(TweenTest, ATweenEndsInTheStepAfterItsTargetIsDestroyed) {
  for (bool plain : {true, false}) {
    SCOPED_TRACE(plain ? "plain" : "watched");
    SceneObject* o = Make("Target");
    Tween t = Tweens::LocalMove(o->GetTransform(), {2, 2, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    if (!plain) t.OnUpdate([] {});
    auto* d = Make("Destroyer")->AddComponent<Destroyer>();
    d->target = o;
    d->watched = t;
    Frames(10);
    d->armed = true;
    Frames(2);
    ASSERT_GE(d->activeAfter.size(), 3u);
    EXPECT_TRUE(d->activeAfter[d->activeAfter.size() - 3]);
    EXPECT_FALSE(d->activeAfter[d->activeAfter.size() - 2]);
    EXPECT_FALSE(t.IsActive());
    DestroyNow(d->GetObject());
  }
}
