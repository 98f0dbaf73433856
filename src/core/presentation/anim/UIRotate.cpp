/*
 * Runs the spin as one relative tween that repeats without end; a restart goes through PlayAnim,
 * which drops the old tween and aims a new one from the current angle.
 */
#include "src/core/presentation/anim/UIRotate.h"

#include "engine/tween/Tween.h"

void UIRotate::OnFirstFrame() {
  if (AutoStart) PlayAnim();
}

void UIRotate::PlayAnim() {
  Transform* t = GetTransform();
  Tweens::Kill(t, false);
  float z = t->LocalEulerAngles().z;
  // Incremental loops go on from the angle reached: from z 0 with offsetZ 30 the targets are -30,
  // -60, -90.
  Tweens::LocalRotate(t, {0, 0, z - offsetZ}, m_duration, RotateMode::Fast)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
}

void UIRotate::SetSpeedAndRestart(float value) {
  offsetZ = value;
  PlayAnim();
}

void UIRotate::Stop() { Tweens::Kill(GetTransform(), false); }

void UIRotate::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIRotate>("UIRotate")
      .Field("m_duration", &UIRotate::m_duration)
      .Field("offsetZ", &UIRotate::offsetZ)
      .Field("AutoStart", &UIRotate::AutoStart)
      .Method("PlayAnim", &UIRotate::PlayAnim)
      .Method("SetSpeedAndRestart", &UIRotate::SetSpeedAndRestart)
      .Method("Stop", &UIRotate::Stop);
}
