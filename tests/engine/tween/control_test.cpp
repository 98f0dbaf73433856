// Kill, complete, kill by target, loops, callbacks, two tweens on one value and destroyed targets.
#include "TweenTestSupport.h"
#include "engine/object/World.h"

using namespace tween_tests;

namespace {

Transform* Tr(SceneObject* o) { return o->GetTransform(); }
float X(SceneObject* o) { return o->GetTransform()->LocalPosition().x; }

// A linear 1 s move of x from 0 to 10 that notes its callbacks.
Tween Watched(SceneObject* o, const std::string& name, float to = 10) {
  // The callbacks run in later frames, after this call has returned, so each keeps its own copy of
  // the name.
  return Tweens::LocalMoveX(Tr(o), to, 1)
      .SetEase(Ease::Linear)
      .OnStart([name] { Note(name + ":start"); })
      .OnStepComplete([name] { Note(name + ":step"); })
      .OnComplete([name] { Note(name + ":complete"); })
      .OnKill([name] { Note(name + ":kill"); });
}

using Lines = std::vector<std::string>;

}  // namespace

// Each way of ending is tried on a linear tween that is half done. The table pairs the final x
// with the exact journal, so both a missing and an extra callback fail.
TEST_F(TweenTest, KillWithAndWithoutCompletionAndCompleteWithoutCallbacks) {
  struct Case {
    const char* name;
    std::function<void(Tween&)> act;
    float x;
    Lines journal;
  };
  // Only a plain kill leaves x at 5; the other three jump to 10. Complete without an argument is
  // silent even for OnKill, while Kill(true) and Complete(true) give the same journal: step,
  // complete, then kill.
  const Case cases[] = {
      {"kill", [](Tween& t) { t.Kill(); }, 5, {"t:start", "t:kill"}},
      {"kill completing", [](Tween& t) { t.Kill(true); }, 10, {"t:start", "t:step", "t:complete", "t:kill"}},
      {"complete quietly", [](Tween& t) { t.Complete(); }, 10, {"t:start"}},
      {"complete with callbacks", [](Tween& t) { t.Complete(true); }, 10, {"t:start", "t:step", "t:complete", "t:kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal().clear();
    SceneObject* o = Make("O");
    Tween t = Watched(o, "t");
    Frames(30);
    EXPECT_NEAR(X(o), 5, 1e-3);
    c.act(t);
    EXPECT_FALSE(t.IsActive());
    EXPECT_NEAR(X(o), c.x, 1e-3);
    // These frames would carry the move from 5 to 10 if the tween were still being advanced.
    Frames(30);
    EXPECT_NEAR(X(o), c.x, 1e-3);  // nothing moves it any more
    EXPECT_EQ(Journal(), c.journal);
    t.Kill(true);  // a finished handle ignores calls
    EXPECT_EQ(Journal(), c.journal);
    DestroyNow(o);
  }
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentLoopAndANotYetStartedOneReachesItsEnd) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B");
  // Each incremental loop begins where the last one ended, so 1.5 s in, x is 10 + 5 = 15 and the
  // current loop ends at 20. An endless tween has no last loop, so completing it can only mean
  // this one.
  Tween endless = Tweens::LocalMoveX(Tr(a), 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  Tween waiting = Tweens::LocalMoveX(Tr(b), 10, 1).SetDelay(5);
  EXPECT_EQ(endless.FullDuration(), kInfiniteDuration);
  Frames(90);  // into the second loop: 10 .. 20
  EXPECT_NEAR(X(a), 15, 1e-3);
  endless.Complete();
  EXPECT_NEAR(X(a), 20, 1e-3);
  // Only 1.5 s of the 5 s delay have passed. Completing skips the rest of it and the whole move.
  waiting.Complete();
  EXPECT_NEAR(X(b), 10, 1e-3);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatComponentsTweens) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B");
  auto* holder = a->AddComponent<Holder>();
  Watched(a, "a1");
  Watched(a, "a2", 20);
  Watched(b, "b");
  Tweens::Float(
      holder, [holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 10, 1)
      .OnComplete([] { Note("holder:complete"); });
  Frames(30);
  Journal().clear();
  // The count is 2 because the float tween belongs to the holder component, not to the transform,
  // though both sit on the same object.
  EXPECT_EQ(Tweens::Kill(Tr(a), true), 2);
  EXPECT_EQ(Journal(), (Lines{"a1:step", "a1:complete", "a1:kill", "a2:step", "a2:complete", "a2:kill"}));
  EXPECT_NEAR(X(a), 20, 1e-3);  // both jumped to their ends, in creation order
  EXPECT_EQ(Tweens::Kill(Tr(a)), 0);
  Frames(30);
  EXPECT_NEAR(X(b), 10, 1e-3);  // the other transform's tween ran on
  EXPECT_NEAR(holder->value, 10, 1e-3);
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "holder:complete"), Journal().end());
  // The owner of a float tween is its target.
  Tweens::Float(
      holder, [holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 0, 1);
  // Killed without completion, this second float tween leaves nothing active, since the earlier
  // ones have all ended by now.
  EXPECT_EQ(Tweens::Kill(holder), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A completion callback may start a new tween on the target being killed. The kill must cover only
// the tweens that existed when it was called, or an endless chain of legs like this one would
// never let it return.
TEST_F(TweenTest, KillByTargetWithCompletionKeepsTheLegItsCompletionStarts) {
  SceneObject* o = Make("O");
  // The function is named so that it can call itself from its own completion. Its captures are
  // references, so it has to outlive every leg it starts.
  std::function<void()> leg = [&] {
    Tweens::LocalMoveX(Tr(o), X(o) + 10, 1).SetEase(Ease::Linear).OnComplete([&] {
      Note("leg done");
      leg();
    });
  };
  leg();
  Tweens::LocalMoveY(Tr(o), 5, 1);  // the new leg is linked after this one
  Frames(30);
  // The two are the first leg and the vertical move. The first leg jumps from 5 to 10 before its
  // callback runs, so the next leg reads 10 and aims for 20.
  EXPECT_EQ(Tweens::Kill(Tr(o), true), 2);
  EXPECT_EQ(Journal(), (Lines{"leg done"}));
  EXPECT_NEAR(X(o), 10, 1e-3);
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the next leg runs
  Frames(60);
  EXPECT_NEAR(X(o), 20, 1e-3);
}

TEST_F(TweenTest, LoopsOfEachKindWithCounts) {
  // Sampled at 0.5, 0.75, 1.25, 2.25 and 3.25 s.
  const int advance[] = {30, 15, 30, 60, 60};
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> x;
    // The last loop counts as a step too, so three loops give three steps but only one completion.
    int steps;
  };
  // At 1.25 s each tween is a quarter into its second loop: Restart shows 2.5 again, Yoyo is on
  // its way back at 7.5 and Incremental is at 10 + 2.5 = 12.5. An even number of Yoyo loops ends
  // at the start value, an odd number at the target.
  const Case cases[] = {
      {"restart", 3, LoopType::Restart, {5, 7.5f, 2.5f, 2.5f, 10}, 3},
      {"yoyo", 2, LoopType::Yoyo, {5, 7.5f, 7.5f, 0, 0}, 2},
      {"yoyo odd", 3, LoopType::Yoyo, {5, 7.5f, 7.5f, 2.5f, 10}, 3},
      {"incremental", 3, LoopType::Incremental, {5, 7.5f, 12.5f, 22.5f, 30}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal().clear();
    SceneObject* o = Make("O");
    Tween t = Watched(o, "t").SetLoops(c.loops, c.type);
    EXPECT_FLOAT_EQ(t.FullDuration(), static_cast<float>(c.loops));
    for (size_t i = 0; i < c.x.size(); ++i) {
      Frames(advance[i]);
      EXPECT_NEAR(X(o), c.x[i], 1e-3) << "sample " << i;
    }
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "t:step"), c.steps);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "t:complete"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "t:start"), 1);
    DestroyNow(o);
  }
}

TEST_F(TweenTest, TwoTweensOnOneValueBothWriteAndTheNewerShowsUntilItEnds) {
  SceneObject* o = Make("O");
  Tween older = Tweens::LocalMoveX(Tr(o), 100, 2).SetEase(Ease::Linear);
  Frames(30);
  // Both tweens write x in each frame and the newer writes last. After frame 31 the older has put
  // x at 25.83, which the newer takes as its start, so half-way to -10 it shows 7.92.
  Tween newer = Tweens::LocalMoveX(Tr(o), -10, 0.5f).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_TRUE(older.IsActive());
  // The newer started from where the older had put it in its first frame.
  EXPECT_NEAR(X(o), (100.0f * 31 / 120 - 10) / 2, 1e-2);
  Frames(15);
  EXPECT_NEAR(X(o), -10, 1e-3);
  EXPECT_FALSE(newer.IsActive());
  // The newer tween is gone, so the older one's value for frame 61 of 120 shows, about 50.83. It
  // kept its own time and start throughout.
  Frames(1);
  EXPECT_NEAR(X(o), 100 * (61.0f / 120), 1e-2);  // the older one shows again, on its own line
}

TEST_F(TweenTest, OnStartRunsOnceWhenTheDelayHasPassedAndStartValuesAreReadThen) {
  SceneObject* o = Make("O");
  // Full duration is the 1 s delay plus the 1 s move. The delay passes on frame 60, where x 3 is
  // read as the start, so the relative 4 ends at 7 and not at 4.
  Tween t = Watched(o, "t", 4).SetDelay(1).SetRelative();
  EXPECT_FLOAT_EQ(t.Delay(), 1);
  EXPECT_FLOAT_EQ(t.Duration(), 1);
  EXPECT_FLOAT_EQ(t.FullDuration(), 2);
  Frames(59);
  EXPECT_TRUE(Journal().empty());
  Tr(o)->SetLocalPosition({3, 0, 0});  // moved during the delay: the offset counts from here
  Frames(1);
  EXPECT_EQ(Journal(), (Lines{"t:start"}));
  Frames(60);
  EXPECT_NEAR(X(o), 7, 1e-3);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "t:start"), 1);
}

TEST_F(TweenTest, PauseRestartAndIsPlaying) {
  SceneObject* o = Make("O");
  // Without auto-kill the handle stays active after the end, which is what lets Restart work on
  // it.
  Tween t = Watched(o, "t").SetAutoKill(false);
  Frames(30);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  Frames(30);
  EXPECT_NEAR(X(o), 5, 1e-3);
  t.Play();
  Frames(31);
  EXPECT_NEAR(X(o), 10, 1e-3);
  EXPECT_TRUE(t.IsActive());  // kept at its end for a restart
  EXPECT_FALSE(t.IsPlaying());
  // Restart writes the start value at once, before any frame runs. It also makes OnStart fire a
  // second time, while the second run stops half-way and so adds no completion.
  t.Restart();
  EXPECT_NEAR(X(o), 0, 1e-3);
  Frames(30);
  EXPECT_NEAR(X(o), 5, 1e-3);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "t:start"), 2);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "t:complete"), 1);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
  SceneObject* o = Make("O");
  // The update callback makes the check strict: after Destroy not one more update may be noted,
  // nor a completion or a kill.
  Tween t = Watched(o, "t").OnUpdate([] { Note("update"); });
  Frames(30);
  Journal().clear();
  Destroy(o);
  Frames(60);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // A float tween ends with its owner.
  SceneObject* p = Make("P");
  auto* holder = p->AddComponent<Holder>();
  float seen = 0;
  Tween f = Tweens::Float(
                holder, [] { return 0.0f; }, [&seen](float v) { seen = v; }, 1, 1)
                .OnComplete([] { Note("float complete"); });
  Frames(10);
  // Only the component goes, its object stays. The setter writes to a local and not to the holder,
  // so an unchanged value proves that it is no longer called.
  DestroyNow(holder);
  float before = seen;
  Frames(60);
  EXPECT_EQ(seen, before);
  EXPECT_FALSE(f.IsActive());
  EXPECT_TRUE(Journal().empty());
}

TEST_F(TweenTest, ACallbackBoundToADestroyedComponentNeverRuns) {
  SceneObject* o = Make("O");
  SceneObject* listener = Make("L");
  auto* holder = listener->AddComponent<Holder>();
  // The callbacks are bound to a component on another object than the one being moved. Destroying
  // that component must silence them without stopping the move.
  Tweens::LocalMoveX(Tr(o), 10, 1)
      .OnUpdate(holder, [] { Note("bound update"); })
      .OnComplete(holder, [] { Note("bound complete"); });
  Frames(10);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "bound update"), 10);
  Journal().clear();
  Destroy(holder);
  Frames(60);
  EXPECT_TRUE(Journal().empty());
  EXPECT_NEAR(X(o), 10, 1e-3);  // the tween itself ran to its end
}

TEST_F(TweenTest, TheCompletionCallbackCanBeReplacedAndCallbacksMayEndTheirOwnTween) {
  SceneObject* o = Make("O");
  Tween t = Tweens::LocalMoveX(Tr(o), 10, 1).OnComplete([] { Note("first"); });
  t.OnComplete([] { Note("second"); });
  Frames(61);
  EXPECT_EQ(Journal(), (Lines{"second"}));

  Journal().clear();
  // The handle is declared first and captured by reference, because it is assigned only after the
  // callback has been given away. The callback first runs in a frame, when the handle is already
  // filled.
  Tween self;
  self = Tweens::LocalMoveX(Tr(o), 0, 1).OnUpdate([&] {
    Note("update");
    self.Kill();
  });
  Frames(3);
  EXPECT_EQ(Journal(), (Lines{"update"}));
  EXPECT_FALSE(self.IsActive());
}
