/*
 * Builds the pulse from single tweens. ToMax and ToMin both go through Leg, whose completion
 * starts the opposite leg with a newly drawn duration. The running tween is held in tweener, so
 * that Play, Stop or another leg can replace it.
 */
#include "src/core/presentation/anim/UIScaleAnim.h"

#include "engine/time/Random.h"
#include "src/core/presentation/anim/TweenLegs.h"

void UIScaleAnim::OnFirstFrame() {
  if (autoStart) ToMax(true);
}

void UIScaleAnim::Leg(Vec3 to, bool isLoop, bool thenMin) {
  // One pulse per component: a leg replaces whatever leg is held.
  KillLeg(tweener);
  tweener = Tweens::Scale(GetTransform(), to, Random::Range(durationMin, durationMax)).SetEase(ease);
  tweener.OnComplete(this, [this, isLoop, thenMin] {
    // With isLoop false the chain ends here and the object keeps the scale it has reached.
    if (!isLoop) return;
    // A leg to scaleMax passes thenMin true and a leg to scaleMin passes false, so the two
    // directions alternate.
    if (thenMin)
      ToMin(true);
    else
      ToMax(true);
  });
}

void UIScaleAnim::ToMax(bool isLoop) { Leg(scaleMax, isLoop, true); }
void UIScaleAnim::ToMin(bool isLoop) { Leg(scaleMin, isLoop, false); }

void UIScaleAnim::Play() {
  isPlaying = true;
  ToMax(true);
}

void UIScaleAnim::Stop() {
  isPlaying = false;
  float duration = Random::Range(durationMin, durationMax);
  KillLeg(tweener);
  // This tween gets no completion callback, so no further leg follows it.
  tweener = Tweens::Scale(GetTransform(), Vec3::One(), duration).SetEase(ease);
}

void UIScaleAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIScaleAnim>("UIScaleAnim")
      .Field("scaleMin", &UIScaleAnim::scaleMin)
      .Field("scaleMax", &UIScaleAnim::scaleMax)
      .Field("durationMin", &UIScaleAnim::durationMin)
      .Field("durationMax", &UIScaleAnim::durationMax)
      .Field("ease", &UIScaleAnim::ease)
      .Field("autoStart", &UIScaleAnim::autoStart)
      .Field("StopWhenTouch", &UIScaleAnim::StopWhenTouch)
      .Field("isPlaying", &UIScaleAnim::isPlaying)
      .Method("Play", &UIScaleAnim::Play)
      .Method("Stop", &UIScaleAnim::Stop)
      .Method("ToMax", &UIScaleAnim::ToMax)
      .Method("ToMin", &UIScaleAnim::ToMin);
}
