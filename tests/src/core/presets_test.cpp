/*
 * Checks the shared UI animation presets, first as plain values and then by playing them on an
 * item in a simulated canvas. The fixture records the item's rest state before anything moves it,
 * and the sampler uses that record to work out where an animation starts or ends. Tests pass a
 * record, a delay and an instant flag, step the clock, and compare the item's position, rotation,
 * scale and alpha. The tween that comes back stands for the whole animation, so its duration and
 * completion are checked as well.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "src/core/presentation/display/DefaultUIAnim.h"
#include "src/core/presentation/display/UIAnimatorSample.h"
#include "tests/src/core/CoreScene.h"

namespace {

// The item rests off centre at (120, 40) and turned by 10 degrees, so going back to rest can be
// told apart from a reset to zero.
class PresetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.LoadSceneText("S", CoreScene(R"(
      {"name": "Item", "rect": {"position": [120, 40], "size": [200, 100], "rotation": [0, 0, 10]},
       "components": [{"Image": {}}]})")));
    item = h.Find("Canvas/Item");
    rect = item->GetRect();
    // Has to be taken while the item is untouched: the In animations end on the values recorded
    // here.
    info = ItemInfo(item);
  }
  PlayHarness h{CoreAssets()};
  SceneObject* item = nullptr;
  UIRect* rect = nullptr;
  ItemInfo info;
};

// Angle between the item's local rotation and the given Euler angles.
float Off(UIRect* r, Vec3 euler) { return Quat::Angle(r->LocalRotation(), Quat::Euler(euler)); }

// One expected preset. It holds the getter rather than the record, so the test can call it twice
// and compare addresses.
struct PresetRow {
  const char* name;
  const UIAnimation& (*get)();
  UIAnimationKind kind;
  bool move, rotate, scale, fade;
  Ease ease;  // of the first enabled part
  float duration;
};

}  // namespace

TEST_F(PresetsTest, PresetsCarryTheirValuesAndAreShared) {
  using K = UIAnimationKind;
  const PresetRow rows[] = {
      {"ScaleInAnim", DefaultUIAnim::ScaleInAnim, K::In, false, false, true, false, Ease::OutBack, 0.3f},
      {"ScaleOutAnim", DefaultUIAnim::ScaleOutAnim, K::Out, false, false, true, false, Ease::InBack, 0.3f},
      {"MoveInAnim", DefaultUIAnim::MoveInAnim, K::In, true, true, false, false, Ease::Linear, 0.3f},
      {"MoveInAnim2", DefaultUIAnim::MoveInAnim2, K::In, true, false, false, false, Ease::Linear, 0.3f},
      {"MoveOutAnim", DefaultUIAnim::MoveOutAnim, K::Out, true, true, false, false, Ease::Linear, 0.45f},
      {"MoveOutAnim2", DefaultUIAnim::MoveOutAnim2, K::Out, true, false, false, false, Ease::Linear, 0.45f},
      {"ListMoveInRightAnim", DefaultUIAnim::ListMoveInRightAnim, K::In, true, false, false, false, Ease::Linear, 0.3f},
      {"ListMoveOutRightAnim", DefaultUIAnim::ListMoveOutRightAnim, K::Out, true, false, false, false, Ease::Linear, 0.45f},
      {"MoveUpInAnim", DefaultUIAnim::MoveUpInAnim, K::In, true, false, false, false, Ease::OutCubic, 0.3f},
      {"MoveUpOutAnim", DefaultUIAnim::MoveUpOutAnim, K::Out, true, false, false, false, Ease::Linear, 0.45f},
      {"MoveDownInAnim", DefaultUIAnim::MoveDownInAnim, K::In, true, false, false, false, Ease::Linear, 0.3f},
      {"MoveDownOutAnim", DefaultUIAnim::MoveDownOutAnim, K::Out, true, false, false, false, Ease::Linear, 0.45f},
      {"FadeInAnim", DefaultUIAnim::FadeInAnim, K::In, false, false, false, true, Ease::Linear, 0.3f},
      {"FadeOutAnim", DefaultUIAnim::FadeOutAnim, K::Out, false, false, false, true, Ease::Linear, 0.3f},
      {"FadeFastInAnim", DefaultUIAnim::FadeFastInAnim, K::In, false, false, false, true, Ease::Linear, 0},
      {"FadeFastOutAnim", DefaultUIAnim::FadeFastOutAnim, K::Out, false, false, false, true, Ease::Linear, 0},
  };
  for (const PresetRow& r : rows) {
    // Adds the preset's name to failure messages, which would otherwise show the same line for all
    // rows.
    SCOPED_TRACE(r.name);
    const UIAnimation& a = r.get();
    EXPECT_EQ(&a, &r.get());  // one record for every user
    EXPECT_EQ(a.kind, r.kind);
    EXPECT_EQ(a.move.enabled, r.move);
    EXPECT_EQ(a.rotate.enabled, r.rotate);
    EXPECT_EQ(a.scale.enabled, r.scale);
    EXPECT_EQ(a.fade.enabled, r.fade);
    // Picks the part that ease and duration in the row refer to, in the order move, scale, fade.
    // The casts give the branches one common base type. Rotation is left out because it occurs
    // here just together with a move; its values are checked after the loop.
    const UIAnimationPart& first = r.move ? static_cast<const UIAnimationPart&>(a.move)
                                   : r.scale ? static_cast<const UIAnimationPart&>(a.scale)
                                             : static_cast<const UIAnimationPart&>(a.fade);
    EXPECT_EQ(first.ease, r.ease);
    EXPECT_FLOAT_EQ(first.duration, r.duration);
    EXPECT_EQ(first.startDelay, 0);
  }
  // The start scale is small but not zero.
  EXPECT_EQ(DefaultUIAnim::ScaleInAnim().scale.scale, Vec3(0.001f, 0.001f, 0.001f));
  EXPECT_EQ(DefaultUIAnim::MoveInAnim().rotate.rotation, Vec3(180, 0, 0));
  EXPECT_EQ(DefaultUIAnim::MoveInAnim().rotate.ease, Ease::OutBack);
  EXPECT_FLOAT_EQ(DefaultUIAnim::MoveOutAnim().rotate.duration, 0.3f);
  EXPECT_EQ(DefaultUIAnim::MoveUpInAnim().move.direction, UIAnimationDirection::Top);
  EXPECT_EQ(DefaultUIAnim::ListMoveInRightAnim().move.direction, UIAnimationDirection::Right);
  EXPECT_EQ(DefaultUIAnim::MoveDownOutAnim().move.direction, UIAnimationDirection::Bottom);
}

TEST_F(PresetsTest, DisabledRecordsDoNothingAndInstantRecordsJumpToTheirEnd) {
  // No part is enabled, so there is nothing to play: the tween is inactive and the item stays as
  // it was.
  UIAnimation none(UIAnimationKind::In);
  EXPECT_FALSE(UIAnimatorSample::PlayAnimation(info, none, 0, false).IsActive());
  EXPECT_EQ(rect->LocalScale(), Vec3(1, 1, 1));
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(120, 40));

  // With the last argument true the end state is set within the call, and the returned tween is
  // inactive.
  EXPECT_FALSE(UIAnimatorSample::PlayAnimation(info, DefaultUIAnim::MoveOutAnim(), 0, true).IsActive());
  EXPECT_NEAR(rect->AnchoredPosition().x, -(1334 + 100), 1e-2);  // off to the left, at its own height
  EXPECT_NEAR(rect->AnchoredPosition().y, 40, 1e-3);
  EXPECT_LT(Off(rect, {180, 0, 0}), 0.01f);
  // Starting from off the canvas and flipped, the item still lands on (120, 40) and 10 degrees,
  // because the end comes from info and not from the current state.
  EXPECT_FALSE(UIAnimatorSample::PlayAnimation(info, DefaultUIAnim::MoveInAnim(), 0, true).IsActive());
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(120, 40));
  EXPECT_LT(Off(rect, {0, 0, 10}), 0.01f);
}

TEST_F(PresetsTest, ScaleInWaitsItsDelayThenOvershoots) {
  Tween t = UIAnimatorSample::PlayAnimation(info, DefaultUIAnim::ScaleInAnim(), 0.2f, false);
  ASSERT_TRUE(t.IsActive());
  // The delay counts towards the duration: 0.2 + 0.3 = 0.5.
  EXPECT_FLOAT_EQ(t.FullDuration(), 0.5f);
  // Still inside the delay, yet the item already has its start scale, so it doesn't show at full
  // size while waiting.
  h.Seconds(0.15);
  EXPECT_NEAR(rect->LocalScale().x, 0.001f, 1e-6);
  float peak = 0;
  // Samples frame by frame because the overshoot lies between the start and the end; the 24 frames
  // also have to outlast the 0.35 s that remain.
  for (int i = 0; i < 24; ++i) {
    h.Frame();
    peak = std::max(peak, rect->LocalScale().x);
  }
  EXPECT_GT(peak, 1.02f);  // out-back
  EXPECT_FLOAT_EQ(rect->LocalScale().x, 1);
}

TEST_F(PresetsTest, MoveInFlipsWhileSlidingAndMoveOutTurnsFasterThanItLeaves) {
  UIAnimatorSample::PlayAnimation(info, DefaultUIAnim::MoveInAnim(), 0, false);
  // No frame has run yet: the start position and the flip are applied by the call itself.
  EXPECT_NEAR(rect->AnchoredPosition().x, -1434, 1e-2);
  EXPECT_LT(Off(rect, {180, 0, 0}), 0.01f);
  h.Seconds(0.35);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(120, 40));
  EXPECT_LT(Off(rect, {0, 0, 10}), 0.01f);

  Tween t = UIAnimatorSample::PlayAnimation(info, DefaultUIAnim::MoveOutAnim(), 0, false);
  EXPECT_FLOAT_EQ(t.FullDuration(), 0.45f);  // the move, which ends last
  // The turn takes 0.3 s and is done, while the linear move is at 0.32 / 0.45, about 71 percent:
  // 120 - 0.71 * 1554 is roughly -985, still well short of -1434.
  h.Seconds(0.32);
  EXPECT_LT(Off(rect, {180, 0, 0}), 0.01f);
  EXPECT_GT(rect->AnchoredPosition().x, -1434 + 100);
  h.Seconds(0.15);
  EXPECT_NEAR(rect->AnchoredPosition().x, -1434, 1e-2);
}

TEST_F(PresetsTest, FadeOutLeavesTheItemNonInteractableUntilAFadeIn) {
  CanvasGroup* g = item->GetComponent<CanvasGroup>();
  ASSERT_TRUE(g);
  UIAnimatorSample::PlayAnimation(info, DefaultUIAnim::FadeOutAnim(), 0, false);
  // Interaction is switched off as soon as the fade-out starts, not when it ends, and likewise
  // comes back at the start of the fade-in.
  EXPECT_FALSE(g->interactable);
  h.Seconds(0.35);
  EXPECT_FLOAT_EQ(g->Alpha(), 0);
  UIAnimatorSample::PlayAnimation(info, DefaultUIAnim::ScaleOutAnim(), 0, true);
  EXPECT_FALSE(g->interactable);  // scales never touch it
  UIAnimatorSample::PlayAnimation(info, DefaultUIAnim::FadeInAnim(), 0, false);
  EXPECT_TRUE(g->interactable);
  h.Seconds(0.35);
  EXPECT_FLOAT_EQ(g->Alpha(), 1);
}

TEST_F(PresetsTest, TheResultIsThePartThatEndsLast) {
  // For this kind the values are offsets from rest: 120 + 10 = 130 for x and 10 + 30 = 40 degrees.
  UIAnimation a(UIAnimationKind::State);
  a.move.enabled = true;
  a.move.duration = 0.5f;
  a.move.customPosition = {10, 0, 0};
  a.rotate.enabled = true;
  a.rotate.duration = 0.5f;
  a.rotate.startDelay = 0.2f;
  a.rotate.rotation = {0, 0, 30};
  Tween t = UIAnimatorSample::PlayAnimation(info, a, 0.1f, false);
  // The move ends at 0.1 + 0.5 = 0.6 s and the rotation at 0.1 + 0.2 + 0.5 = 0.8 s, so the
  // rotation is the result.
  EXPECT_FLOAT_EQ(t.FullDuration(), 0.8f);
  bool rotated = false;
  // The angle is read at the moment of completion. Had the move been returned, this would run at
  // 0.6 s with the turn unfinished, and rotated would stay false.
  t.OnComplete([&] { rotated = std::abs(rect->LocalEulerAngles().z - 40) < 0.01f; });
  h.Seconds(0.85);
  EXPECT_TRUE(rotated);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(130, 40));
  // On a tie the earlier part stays the result.
  a.rotate.startDelay = 0;
  // Recorded again because the item now rests at (130, 40) and 40 degrees, and the offsets apply
  // to the recorded state.
  info = ItemInfo(item);
  Tween tie = UIAnimatorSample::PlayAnimation(info, a, 0, false);
  h.Frame();
  EXPECT_FLOAT_EQ(tie.FullDuration(), 0.5f);
}

TEST_F(PresetsTest, TargetPositionsUseTheRestPositionOnTheOtherAxis) {
  using D = UIAnimationDirection;
  UIAnimation a(UIAnimationKind::Out);
  // The item is 200 by 100 with its pivot in the middle, which adds 100 and 50, so A is 1434 and B
  // is 800.
  const float A = 1334 + 100, B = 750 + 50;  // canvas plus the item's size times its pivot
  // Left and Right keep the rest y of 40, and Top and Bottom the rest x of 120. The two-word
  // directions ignore the rest position and use 0 for a middle or centre axis.
  const std::pair<D, Vec3> rows[] = {
      {D::Left, {-A, 40, 0}},       {D::Right, {A, 40, 0}},       {D::Top, {120, B, 0}},
      {D::Bottom, {120, -B, 0}},    {D::TopLeft, {-A, B, 0}},     {D::TopCenter, {0, B, 0}},
      {D::TopRight, {A, B, 0}},     {D::MiddleLeft, {-A, 0, 0}},  {D::MiddleCenter, {0, 0, 0}},
      {D::MiddleRight, {A, 0, 0}},  {D::BottomLeft, {-A, -B, 0}}, {D::BottomCenter, {0, -B, 0}},
      {D::BottomRight, {A, -B, 0}}, {D::Custom, {7, 8, 9}}};
  // Set for all rows, but just the Custom row returns it, unchanged and with its z.
  a.move.customPosition = {7, 8, 9};
  for (auto& [dir, expected] : rows) {
    a.move.direction = dir;
    // Works from the recorded start position, and the item is not moved, so the rows don't affect
    // one another.
    Vec3 p = UIAnimatorSample::GetTargetPosition(rect, info.startPosition, a);
    EXPECT_NEAR(p.x, expected.x, 1e-2) << static_cast<int>(dir);
    EXPECT_NEAR(p.y, expected.y, 1e-2) << static_cast<int>(dir);
    EXPECT_NEAR(p.z, expected.z, 1e-2) << static_cast<int>(dir);
  }
}
