/*
 * Fixes the two ends of the path once, then repeats Play: a linear move to the far end, a jump
 * back to the near end, and the next crossing with a newly drawn duration.
 */
#include "src/core/presentation/decor/Cloud2DMoveAnim.h"

#include <cmath>

#include "engine/time/Random.h"
#include "src/core/CoordinateConversion.h"

void Cloud2DMoveAnim::OnFirstFrame() {
  const Vec3 p = GetTransform()->Position();
  // Without a rect both ends stay at the starting point.
  leftPos = rightPos = p;
  UIRect* r = GetObject()->EnsureRect();
  const float width = r ? r->Width() : 0;
  if (r) {
    leftPos.x = CoordinateConversion::GetLeftBottom(r).x - width * 0.01f;
    rightPos.x = CoordinateConversion::GetRightTop(r).x + width * 0.01f;
  }
  if (AutoStart) Play();
}

void Cloud2DMoveAnim::Play() {
  const float end = Left2Right ? rightPos.x : leftPos.x;
  const float reset = Left2Right ? leftPos.x : rightPos.x;
  const float d = Random::Range(durationMin, durationMax);
  const float full = std::fabs(reset - end);
  const float x = GetTransform()->Position().x;
  // The time shrinks with the distance left: from 15 towards 20 on a path from 0 to 20, a duration
  // of 15 becomes 3.75 s. Ends that coincide would divide by zero, so they take the full duration.
  const float moveTime = full > 0 ? d * std::fabs(x - end) / full : d;
  tweener.Kill(false);
  tweener = Tweens::MoveX(GetTransform(), end, moveTime).SetEase(Ease::Linear).OnComplete(this, [this, reset] {
    // Only x jumps back; y and z stay as they are.
    Vec3 q = GetTransform()->Position();
    q.x = reset;
    GetTransform()->SetPosition(q);
    Play();
  });
}

void Cloud2DMoveAnim::Register() {
  using C = Cloud2DMoveAnim;
  TypeRegistry::Get()
      .ComponentType<C>("Cloud2DMoveAnim")
      .Field("durationMin", &C::durationMin)
      .Field("durationMax", &C::durationMax)
      .Field("AutoStart", &C::AutoStart)
      .Field("Left2Right", &C::Left2Right)
      .Field("leftPos", &C::leftPos)
      .Field("rightPos", &C::rightPos)
      .Method("Play", &C::Play);
}
