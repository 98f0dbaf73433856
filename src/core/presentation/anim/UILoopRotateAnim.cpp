/*
 * Swings between two local angles through Leg, which starts one rotation and, when asked, hooks on
 * the leg to the other angle. Play passes true down the chain and so rocks until Stop, while
 * PlayOneTime passes false and links its two legs itself. The tweener handle is the newest leg and
 * the one Stop ends.
 */
#include "src/core/presentation/anim/UILoopRotateAnim.h"

#include "engine/time/Random.h"
#include "src/core/presentation/anim/TweenLegs.h"

void UILoopRotateAnim::OnFirstFrame() {
  // Read before Play can turn the object, so ResetAngle gets the authored angle.
  defLocalEulerAngles = GetTransform()->LocalEulerAngles();
  if (AutoStart) Play();
}

void UILoopRotateAnim::Play() {
  KillLeg(tweener);
  ToAngle1(true);
}

Tween UILoopRotateAnim::Leg(Vec3 to, bool autoToNext, bool thenAngle2) {
  // Delay and time are drawn anew for each leg, so equal bounds are needed for an even rhythm.
  float delay = Random::Range(delayMin, delayMax);
  float time = m_duration != 0 ? m_duration : Random::Range(durationMin, durationMax);
  tweener = Tweens::LocalRotate(GetTransform(), to, time, RotateMode::Fast).SetDelay(delay);
  // Without autoToNext the completion is left free for the caller, as PlayOneTime uses it on the
  // returned tween.
  if (autoToNext)
    tweener.OnComplete(this, [this, thenAngle2] {
      if (thenAngle2)
        ToAngle2(true);
      else
        ToAngle1(true);
    });
  return tweener;
}

Tween UILoopRotateAnim::ToAngle1(bool autoToNext) { return Leg(angle1, autoToNext, true); }
Tween UILoopRotateAnim::ToAngle2(bool autoToNext) { return Leg(angle2, autoToNext, false); }

void UILoopRotateAnim::PlayOneTime() {
  ToAngle1(false).OnComplete(this, [this] { ToAngle2(false); });
}

void UILoopRotateAnim::Stop() { KillLeg(tweener); }
// A running leg goes on writing the rotation, so Stop has to come first for this angle to hold.
void UILoopRotateAnim::ResetAngle() { GetTransform()->SetLocalEulerAngles(defLocalEulerAngles); }

void UILoopRotateAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UILoopRotateAnim>("UILoopRotateAnim")
      .Field("m_duration", &UILoopRotateAnim::m_duration)
      .Field("durationMin", &UILoopRotateAnim::durationMin)
      .Field("durationMax", &UILoopRotateAnim::durationMax)
      .Field("delayMin", &UILoopRotateAnim::delayMin)
      .Field("delayMax", &UILoopRotateAnim::delayMax)
      .Field("angle1", &UILoopRotateAnim::angle1)
      .Field("angle2", &UILoopRotateAnim::angle2)
      .Field("AutoStart", &UILoopRotateAnim::AutoStart)
      .Field("defLocalEulerAngles", &UILoopRotateAnim::defLocalEulerAngles)
      .Method("Play", &UILoopRotateAnim::Play)
      .Method("PlayOneTime", &UILoopRotateAnim::PlayOneTime)
      .Method("Stop", &UILoopRotateAnim::Stop)
      .Method("ResetAngle", &UILoopRotateAnim::ResetAngle)
      .Method("ToAngle1", &UILoopRotateAnim::ToAngle1)
      .Method("ToAngle2", &UILoopRotateAnim::ToAngle2);
}
