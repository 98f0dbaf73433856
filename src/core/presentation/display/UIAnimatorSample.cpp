/*
 * Plays a UIAnimation record on an item as up to four tweens, for position, rotation, scale and
 * alpha. In leads from the record's value to the rest value and Out the other way; State goes to
 * an offset from rest or, for alpha, to a fixed value. Each part method chooses its end by kind,
 * then either sets it at once or returns a tween towards it. PlayAnimation runs all four and
 * returns the longest.
 */
#include "src/core/presentation/display/UIAnimatorSample.h"

#include <cmath>

#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MethodExtensionForTransform.h"

namespace {
// Applies the part's own delay and ease; PlayAnimation adds its delay on top later.
Tween Started(Tween t, const UIAnimationPart& part) {
  t.SetDelay(part.startDelay);
  part.ApplyEase(t);
  return t;
}

// Brings an angle into the range from 0 up to 360. fmod keeps the sign, so -90 stays -90 and
// becomes 270 here, while 450 gives 90.
float Wrap360(float a) {
  float r = std::fmod(a, 360.0f);
  return r < 0 ? r + 360.0f : r;
}
}  // namespace

Vec3 UIAnimatorSample::GetTargetPosition(UIRect* target, Vec3 startPosition, const UIAnimation& animation) {
  // Without a canvas or a root rectangle both stay 0, and the distance shrinks to the target's own
  // share.
  float W = 0, H = 0;
  if (Canvas* c = Canvas::Of(target->GetObject()))
    if (UIRect* root = c->RootCanvas()->GetObject()->GetRect()) {
      W = root->Width();
      H = root->Height();
    }
  // A canvas 800 wide and a target 100 wide with pivot 0.5 give A = 850, so Left lies at x = -850.
  float A = W + target->Width() * target->Pivot().x;
  float B = H + target->Height() * target->Pivot().y;
  float sx = startPosition.x, sy = startPosition.y, sz = startPosition.z;
  using D = UIAnimationDirection;
  switch (animation.move.direction) {
    case D::Left: return {-A, sy, sz};
    case D::Right: return {A, sy, sz};
    case D::Top: return {sx, B, sz};
    case D::Bottom: return {sx, -B, sz};
    // From here on both coordinates are replaced, with 0 for the centre; the four plain sides
    // above keep the other one at rest.
    case D::TopLeft: return {-A, B, sz};
    case D::TopCenter: return {0, B, sz};
    case D::TopRight: return {A, B, sz};
    case D::MiddleLeft: return {-A, 0, sz};
    case D::MiddleCenter: return {0, 0, sz};
    case D::MiddleRight: return {A, 0, sz};
    case D::BottomLeft: return {-A, -B, sz};
    case D::BottomCenter: return {0, -B, sz};
    case D::BottomRight: return {A, -B, sz};
    // Taken as an absolute position, whereas State in Move adds the same field to the rest
    // position.
    case D::Custom: return animation.move.customPosition;
  }
  return {};
}

Tween UIAnimatorSample::Move(UIRect* target, Vec3 startPosition, const UIAnimation& animation, bool instantAnimation) {
  const UIMovePart& part = animation.move;
  // An empty tween stands for nothing to wait for; PlayAnimation skips it through IsActive.
  if (!part.enabled || !IsAlive(target)) return {};
  Vec3 end;
  switch (animation.kind) {
    case UIAnimationKind::In:
      // Set now and not when the tween begins, so the item already waits at its starting point
      // during a delay.
      target->SetAnchoredPosition3D(GetTargetPosition(target, startPosition, animation));
      end = startPosition;
      break;
    case UIAnimationKind::Out:
      target->SetAnchoredPosition3D(startPosition);
      end = GetTargetPosition(target, startPosition, animation);
      break;
    // The item is not put back first, so the tween starts from where it is. The end is measured
    // from rest, so repeated plays do not add up.
    case UIAnimationKind::State: end = startPosition + part.customPosition; break;
  }
  if (instantAnimation) {
    target->SetAnchoredPosition3D(end);
    return {};
  }
  return Started(Tweens::AnchorMove3D(target, end, part.duration), part);
}

Tween UIAnimatorSample::Rotate(UIRect* target, Vec3 startRotation, const UIAnimation& animation, bool instantAnimation) {
  const UIRotatePart& part = animation.rotate;
  if (!part.enabled || !IsAlive(target)) return {};
  Vec3 end;
  switch (animation.kind) {
    case UIAnimationKind::In:
      target->SetLocalEulerAngles(part.rotation);
      end = startRotation;
      break;
    case UIAnimationKind::Out:
      target->SetLocalEulerAngles(startRotation);
      end = part.rotation;
      break;
    case UIAnimationKind::State:
      target->SetLocalEulerAngles(startRotation);
      // Each angle is wrapped before the sum: -90 on an axis resting at 10 ends at 280.
      end = startRotation + Vec3{Wrap360(part.rotation.x), Wrap360(part.rotation.y), Wrap360(part.rotation.z)};
      break;
  }
  if (instantAnimation) {
    target->SetLocalEulerAngles(end);
    return {};
  }
  return Started(Tweens::LocalRotate(target, end, part.duration, part.rotateMode), part);
}

Tween UIAnimatorSample::Scale(UIRect* target, Vec3 startScale, const UIAnimation& animation, bool instantAnimation) {
  const UIScalePart& part = animation.scale;
  if (!part.enabled || !IsAlive(target)) return {};
  Vec3 end{1, 1, 1};
  switch (animation.kind) {
    case UIAnimationKind::In:
      target->SetLocalScale(part.scale);
      end = startScale;
      break;
    case UIAnimationKind::Out:
      target->SetLocalScale(startScale);
      end = part.scale;
      break;
    // Added, not multiplied: a rest scale of 1 and a part scale of 0.2 end at 1.2.
    case UIAnimationKind::State: end = startScale + part.scale; break;
  }
  if (instantAnimation) {
    target->SetLocalScale(end);
    return {};
  }
  return Started(Tweens::Scale(target, end, part.duration), part);
}

Tween UIAnimatorSample::Fade(UIRect* target, float startAlpha, const UIAnimation& animation, bool instantAnimation) {
  const UIFadePart& part = animation.fade;
  if (!part.enabled || !IsAlive(target)) return {};
  CanvasGroup* group = MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(static_cast<Transform*>(target));
  // Clears what an interrupted fade may have left, so Out and State start from the rest alpha; In
  // overrides it with 0.
  group->SetAlpha(startAlpha);
  float end = 0;
  switch (animation.kind) {
    case UIAnimationKind::In:
      group->SetAlpha(0);
      // Undoes the Out case; without it an item shown again would stay non-interactive.
      group->interactable = true;
      end = startAlpha;
      break;
    case UIAnimationKind::Out:
      // Switched off at once, even if the fade itself is delayed.
      group->interactable = false;
      end = 0;
      break;
    case UIAnimationKind::State: end = part.alpha; break;
  }
  if (instantAnimation) {
    group->SetAlpha(end);
    return {};
  }
  return Started(Tweens::Fade(group, end, part.duration), part);
}

// The result is inactive when the item is dead, when no part is enabled or when the animation is
// instant, so callers cannot count on a completion.
Tween UIAnimatorSample::PlayAnimation(const ItemInfo& itemInfo, const UIAnimation& animation, float delayTime,
                                      bool instantAnimation) {
  SceneObject* go = itemInfo.go.Get();
  if (!go) return {};
  UIRect* rect = go->EnsureRect();
  Tween parts[4] = {Move(rect, itemInfo.startPosition, animation, instantAnimation),
                    Rotate(rect, itemInfo.startRotation, animation, instantAnimation),
                    Scale(rect, itemInfo.startScale, animation, instantAnimation),
                    Fade(rect, itemInfo.startAlpha, animation, instantAnimation)};
  Tween result;
  for (Tween& t : parts) {
    if (!t.IsActive()) continue;
    // Extends the part's own delay instead of replacing it: 0.1 s and a delayTime of 0.2 s make
    // 0.3 s.
    t.SetDelay(t.Delay() + delayTime);
    // On a tie the earlier part in the array stays the result.
    if (!result.IsActive() || t.FullDuration() > result.FullDuration()) result = t;
  }
  return result;
}
