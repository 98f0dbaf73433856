/*
 * Turns two arms to their set angles or back to zero, either over a short time or in one step. The
 * timed ways share one helper and the two stored tweens.
 */
#include "src/scenes/pethouse/NieZiCtrl.h"

#include "engine/base/Log.h"

void NieZiCtrl::Register() {
  using N = NieZiCtrl;
  TypeRegistry::Get()
      .ComponentType<N>("NieZiCtrl")
      .Field("n0", &N::n0)
      .Field("n1", &N::n1)
      .Field("n0Angle", &N::n0Angle)
      .Field("n1Angle", &N::n1Angle)
      .Field("time", &N::time)
      .Method("AnimPlay", &N::AnimPlay)
      .Method("AnimStop", &N::AnimStop)
      .Method("ShowAngle1", &N::ShowAngle1)
      .Method("ShowAngle2", &N::ShowAngle2);
}

// The old tweens are killed first: a stop coming 0.05 s into a 0.1 s closing would otherwise leave
// two tweens turning the same arm. A missing arm is skipped, and the other still turns.
void NieZiCtrl::Turn(Vec3 a0, Vec3 a1, float duration) {
  tweener1.Kill();
  tweener2.Kill();
  if (Transform* t = n0.Get()) tweener1 = Tweens::LocalRotate(t, a0, duration);
  if (Transform* t = n1.Get()) tweener2 = Tweens::LocalRotate(t, a1, duration);
}

void NieZiCtrl::AnimPlay() {
  Log::Info("AnimPlay");
  Turn(n0Angle, n1Angle, time);
}

void NieZiCtrl::AnimStop() {
  Log::Info("AnimStop");
  Turn(Vec3(), Vec3(), time);
}

void NieZiCtrl::ShowAngle1() {
  if (Transform* t = n0.Get()) t->SetLocalEulerAngles(n0Angle);
  if (Transform* t = n1.Get()) t->SetLocalEulerAngles(n1Angle);
}

void NieZiCtrl::ShowAngle2() {
  if (Transform* t = n0.Get()) t->SetLocalEulerAngles(Vec3());
  if (Transform* t = n1.Get()) t->SetLocalEulerAngles(Vec3());
}
