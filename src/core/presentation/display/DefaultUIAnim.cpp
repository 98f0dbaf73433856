/*
 * Builds the animation records that item displays play to show and hide. The builders in the
 * unnamed namespace switch on the parts they need and leave the rest at the record's defaults;
 * each accessor keeps its result in a static and returns that same object every time. PresetsOf
 * then pairs the accessors by display type.
 */
#include "src/core/presentation/display/DefaultUIAnim.h"

namespace {
constexpr float kD = DefaultUIAnim::durationTime;
// 0.45 s; the slides of the hide presets use it, while their scale, turn and fade parts do not.
constexpr float kOut = 1.5f * DefaultUIAnim::durationTime;

UIAnimation Scale(UIAnimationKind kind, Ease ease) {
  UIAnimation a(kind);
  a.scale.enabled = true;
  // Nearly 0: an In animation starts at this scale and an Out animation ends at it.
  a.scale.scale = {0.001f, 0.001f, 0.001f};
  a.scale.ease = ease;
  a.scale.duration = kD;
  return a;
}

// Stores only a direction; UIAnimatorSample::GetTargetPosition works out the actual point from the
// canvas size when the animation plays.
UIAnimation Move(UIAnimationKind kind, UIAnimationDirection dir, Ease ease, float duration) {
  UIAnimation a(kind);
  a.move.enabled = true;
  a.move.direction = dir;
  a.move.ease = ease;
  a.move.duration = duration;
  return a;
}

// A slide on the left combined with a half turn about x. The turn lasts kD whatever moveDuration
// is: on hiding, 0.3 s against 0.45 s for the slide.
UIAnimation MoveFlip(UIAnimationKind kind, Ease rotateEase, float moveDuration) {
  UIAnimation a = Move(kind, UIAnimationDirection::Left, Ease::Linear, moveDuration);
  a.rotate.enabled = true;
  a.rotate.rotation = {180, 0, 0};
  a.rotate.ease = rotateEase;
  a.rotate.duration = kD;
  return a;
}

// Sets no alpha, since In ends at the item's captured alpha and Out at 0.
UIAnimation Fade(UIAnimationKind kind, float duration) {
  UIAnimation a(kind);
  a.fade.enabled = true;
  a.fade.ease = Ease::Linear;
  a.fade.duration = duration;
  return a;
}

using K = UIAnimationKind;
using D = UIAnimationDirection;
}  // namespace

const UIAnimation& DefaultUIAnim::ScaleInAnim() {
  // Initialised once, on the first call, and alive until the program ends, so callers may keep the
  // reference.
  static const UIAnimation a = Scale(K::In, Ease::OutBack);
  return a;
}
const UIAnimation& DefaultUIAnim::ScaleOutAnim() {
  static const UIAnimation a = Scale(K::Out, Ease::InBack);
  return a;
}
const UIAnimation& DefaultUIAnim::MoveInAnim() {
  // The ease applies to the turn alone; the slide stays linear.
  static const UIAnimation a = MoveFlip(K::In, Ease::OutBack, kD);
  return a;
}
const UIAnimation& DefaultUIAnim::MoveInAnim2() {
  static const UIAnimation a = Move(K::In, D::Left, Ease::Linear, kD);
  return a;
}
const UIAnimation& DefaultUIAnim::MoveOutAnim() {
  static const UIAnimation a = MoveFlip(K::Out, Ease::Linear, kOut);
  return a;
}
const UIAnimation& DefaultUIAnim::MoveOutAnim2() {
  static const UIAnimation a = Move(K::Out, D::Left, Ease::Linear, kOut);
  return a;
}
const UIAnimation& DefaultUIAnim::ListMoveInRightAnim() {
  static const UIAnimation a = Move(K::In, D::Right, Ease::Linear, kD);
  return a;
}
const UIAnimation& DefaultUIAnim::ListMoveOutRightAnim() {
  static const UIAnimation a = Move(K::Out, D::Right, Ease::Linear, kOut);
  return a;
}
const UIAnimation& DefaultUIAnim::MoveUpInAnim() {
  // Slows down towards the end, unlike the other slides here, which are linear.
  static const UIAnimation a = Move(K::In, D::Top, Ease::OutCubic, kD);
  return a;
}
const UIAnimation& DefaultUIAnim::MoveUpOutAnim() {
  // The direction names the side where the item is out of view, so Top makes it leave upwards.
  static const UIAnimation a = Move(K::Out, D::Top, Ease::Linear, kOut);
  return a;
}
const UIAnimation& DefaultUIAnim::MoveDownInAnim() {
  static const UIAnimation a = Move(K::In, D::Bottom, Ease::Linear, kD);
  return a;
}
const UIAnimation& DefaultUIAnim::MoveDownOutAnim() {
  static const UIAnimation a = Move(K::Out, D::Bottom, Ease::Linear, kOut);
  return a;
}
const UIAnimation& DefaultUIAnim::FadeInAnim() {
  static const UIAnimation a = Fade(K::In, kD);
  return a;
}
const UIAnimation& DefaultUIAnim::FadeOutAnim() {
  static const UIAnimation a = Fade(K::Out, kD);
  return a;
}
const UIAnimation& DefaultUIAnim::FadeFastInAnim() {
  // The part is still enabled at 0 s, so UIAnimatorSample::Fade still sets alpha and interactable.
  static const UIAnimation a = Fade(K::In, 0);
  return a;
}
const UIAnimation& DefaultUIAnim::FadeFastOutAnim() {
  static const UIAnimation a = Fade(K::Out, 0);
  return a;
}

// On false, in and out are left untouched, so callers must test the result before reading them.
bool DefaultUIAnim::PresetsOf(DisplayAnimType type, const UIAnimation*& in, const UIAnimation*& out) {
  switch (type) {
    case DisplayAnimType::Move: in = &MoveInAnim2(); out = &MoveOutAnim2(); return true;
    case DisplayAnimType::Move2: in = &MoveInAnim(); out = &MoveOutAnim(); return true;
    case DisplayAnimType::MoveUp: in = &MoveUpInAnim(); out = &MoveUpOutAnim(); return true;
    case DisplayAnimType::MoveDown: in = &MoveDownInAnim(); out = &MoveDownOutAnim(); return true;
    case DisplayAnimType::MoveRight: in = &ListMoveInRightAnim(); out = &ListMoveOutRightAnim(); return true;
    case DisplayAnimType::Fade: in = &FadeInAnim(); out = &FadeOutAnim(); return true;
    case DisplayAnimType::FadeFast: in = &FadeFastInAnim(); out = &FadeFastOutAnim(); return true;
    case DisplayAnimType::Scale: in = &ScaleInAnim(); out = &ScaleOutAnim(); return true;
    case DisplayAnimType::DIY: break;
  }
  return false;
}
