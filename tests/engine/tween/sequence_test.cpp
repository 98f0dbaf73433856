// Sequences: members on one time line, callbacks between steps, intervals, loops and kills.
#include "TweenTestSupport.h"

using namespace tween_tests;

namespace {

Transform* Tr(SceneObject* o) { return o->GetTransform(); }
using Lines = std::vector<std::string>;
// Matches whole lines only and ignores order and repeats; comparing the full journal with a Lines
// value checks those too.
bool Noted(const std::string& s) { return std::find(Journal().begin(), Journal().end(), s) != Journal().end(); }

}  // namespace

// The frame counts read as time at 60 frames a second, so Frames(15) is a quarter of a second and
// the sequence's 2.5 seconds take 150 frames.
TEST_F(TweenTest, SequencePlacesMembersCallbacksAndIntervalsOnOneTimeLine) {
  SceneObject* o = Make("O");
  Transform* t = Tr(o);
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear))                  // 0 .. 1
      .AppendCallback([] { Note("after the move"); })                          // 1
      .AppendInterval(0.5f)                                                     // 1 .. 1.5
      .Append(Tweens::LocalMoveY(t, 4, 1).SetEase(Ease::Linear))               // 1.5 .. 2.5
      .Join(Tweens::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear))                // 1.5 .. 2
      .Insert(0, Tweens::LocalRotate(t, {0, 0, 90}, 0.5f).SetEase(Ease::Linear))  // 0 .. 0.5
      .InsertCallback(2, [] { Note("at two"); });
  s.OnComplete([] { Note("sequence done"); });
  // The two moves and the interval give 1 + 0.5 + 1. The joined scale ends at 2 and the inserted
  // rotation at 0.5, both inside that span, so neither lengthens it.
  EXPECT_FLOAT_EQ(s.FullDuration(), 2.5f);
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the members belong to the sequence

  Frames(15);
  EXPECT_NEAR(t->LocalPosition().x, 2.5f, 1e-3);
  EXPECT_NEAR(t->LocalEulerAngles().z, 45, 1e-2);  // runs alongside the first move
  // Stops at frame 59, one short of the callback's time at 1, so that the single frame after it
  // pins down exactly when the callback runs.
  Frames(44);
  EXPECT_FALSE(Noted("after the move"));
  Frames(1);
  EXPECT_EQ(Journal(), (Lines{"after the move"}));
  EXPECT_NEAR(t->LocalPosition().x, 10, 1e-3);
  Frames(15);  // 1.25: inside the interval
  EXPECT_NEAR(t->LocalPosition().y, 0, 1e-3);
  EXPECT_NEAR(t->LocalScale().x, 1, 1e-3);
  // Frame 105 is 0.25 into both members that start at 1.5: the move has done a quarter of its
  // second (4 * 0.25 = 1), the scale half of its 0.5 (1 + 0.5 = 1.5).
  Frames(30);  // 1.75
  EXPECT_NEAR(t->LocalPosition().y, 1, 1e-3);
  EXPECT_NEAR(t->LocalScale().x, 1.5f, 1e-3);
  Frames(14);
  EXPECT_FALSE(Noted("at two"));
  Frames(1);
  EXPECT_TRUE(Noted("at two"));
  EXPECT_NEAR(t->LocalScale().x, 2, 1e-3);
  Frames(30);
  EXPECT_NEAR(t->LocalPosition().y, 4, 1e-3);
  EXPECT_EQ(Journal(), (Lines{"after the move", "at two", "sequence done"}));
  EXPECT_FALSE(s.IsActive());
}

// Each prepend shifts what is already there, so the last one prepended comes first: the callback
// at 0, the y move 0 to 0.5, the interval 0.5 to 1 and the x move 1 to 2.
TEST_F(TweenTest, PrependMovesEverythingLaterAndMembersMustBeFresh) {
  SceneObject* o = Make("O");
  Transform* t = Tr(o);
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear))
      .PrependInterval(0.5f)
      .Prepend(Tweens::LocalMoveY(t, 6, 0.5f).SetEase(Ease::Linear))
      .PrependCallback([] { Note("first"); });
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  Frames(15);
  EXPECT_EQ(Journal(), (Lines{"first"}));
  EXPECT_NEAR(t->LocalPosition().y, 3, 1e-3);
  EXPECT_NEAR(t->LocalPosition().x, 0, 1e-3);
  Frames(45);  // 1.0: the x move has not begun
  EXPECT_NEAR(t->LocalPosition().x, 0, 1e-3);
  Frames(30);
  EXPECT_NEAR(t->LocalPosition().x, 5, 1e-3);

  Tween running = Tweens::LocalMoveX(t, 0, 1);
  // One step is enough to start the tween, after which a sequence refuses it with a log line and
  // leaves it running by itself.
  Frames(1);
  Sequence late = Tweens::NewSequence();
  late.Append(running);
  EXPECT_TRUE(h->Logs().Contains("only a fresh tween can join a sequence"));
  EXPECT_TRUE(running.IsActive());  // still on its own
}

TEST_F(TweenTest, SequenceLoopsRestartAndYoyoAndRunTheirCallbacksEachPass) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B");
  Sequence restart = Tweens::NewSequence();
  restart.Append(Tweens::LocalMoveX(Tr(a), 10, 1).SetEase(Ease::Linear))
      .AppendCallback([] { Note("pass"); })
      .SetLoops(2, LoopType::Restart);
  Sequence yoyo = Tweens::NewSequence();
  yoyo.Append(Tweens::LocalMoveX(Tr(b), 10, 1).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
  // At 1.5 seconds both sequences are halfway through their second pass and both read 5, one going
  // up again from 0 and the other coming down from 10. The next check, past the end, tells them
  // apart: 10 against 0.
  Frames(90);
  EXPECT_NEAR(Tr(a)->LocalPosition().x, 5, 1e-3);  // rewound for its second pass
  EXPECT_NEAR(Tr(b)->LocalPosition().x, 5, 1e-3);  // on its way back
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "pass"), 1);
  // Two passes end at frame 120; this goes one frame past that. The callback sits at the end of a
  // pass, so the second note comes only now.
  Frames(31);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "pass"), 2);
  EXPECT_NEAR(Tr(a)->LocalPosition().x, 10, 1e-3);
  EXPECT_NEAR(Tr(b)->LocalPosition().x, 0, 1e-3);
  EXPECT_FALSE(restart.IsActive());
  EXPECT_FALSE(yoyo.IsActive());
}

// Both ways of ending must leave the end values, including those of the y move, which has not
// begun at half a second. They differ in the callbacks: Kill with completion runs the outstanding
// ones in time-line order, Complete runs none.
TEST_F(TweenTest, KillingASequenceWithCompletionRunsWhatIsLeftAndQuietCompletionRunsNothing) {
  for (bool withCallbacks : {true, false}) {
    SCOPED_TRACE(withCallbacks ? "kill completing" : "complete quietly");
    // Each round compares the whole journal, so notes from the round before have to go first.
    Journal().clear();
    SceneObject* o = Make("O");
    Transform* t = Tr(o);
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(t, 10, 1).OnComplete([] { Note("x done"); }))
        .AppendCallback([] { Note("between"); })
        .Append(Tweens::LocalMoveY(t, 5, 1).OnComplete([] { Note("y done"); }))
        .OnComplete([] { Note("all done"); });
    // Gives the sequence itself a target, which is what Kill(o, true) finds it by. The kill counts
    // 1, as the members are not counted separately.
    s.SetTarget(o);
    Frames(30);
    if (withCallbacks)
      EXPECT_EQ(Tweens::Kill(o, true), 1);
    else
      s.Complete();
    EXPECT_NEAR(t->LocalPosition().x, 10, 1e-3);
    EXPECT_NEAR(t->LocalPosition().y, 5, 1e-3);
    EXPECT_EQ(Journal(), withCallbacks ? (Lines{"x done", "between", "y done", "all done"}) : Lines{});
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    DestroyNow(o);
  }
}

// The destroyed object's member drops out without its own completion callback, while the joined
// move and the callback at 1 second go on as planned.
TEST_F(TweenTest, ASequenceRunsOnWhenAMembersTargetIsDestroyed) {
  SceneObject* gone = Make("Gone");
  SceneObject* stays = Make("Stays");
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::LocalMoveX(Tr(gone), 10, 1).OnComplete([] { Note("gone done"); }))
      .Join(Tweens::LocalMoveX(Tr(stays), 10, 1).SetEase(Ease::Linear))
      .AppendCallback([] { Note("after"); });
  Frames(30);
  Destroy(gone);
  Frames(31);
  EXPECT_NEAR(Tr(stays)->LocalPosition().x, 10, 1e-3);
  EXPECT_EQ(Journal(), (Lines{"after"}));
}
