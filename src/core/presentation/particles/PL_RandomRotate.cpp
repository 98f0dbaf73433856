/*
 * Turns the object a little towards rotTarget each frame while a repeating call keeps replacing
 * that target.
 */
#include "src/core/presentation/particles/PL_RandomRotate.h"

#include "engine/time/Clock.h"
#include "engine/time/Random.h"

void PL_RandomRotate::OnFirstFrame() {
  rotTarget = Random::Rotation();
  CallRepeating("randomRot", 0, rotateEverySecond);
}

void PL_RandomRotate::randomRot() { rotTarget = Random::Rotation(); }

void PL_RandomRotate::OnFrame() {
  Transform* t = GetTransform();
  // DeltaTime serves as the fraction of the remaining turn: a 0.02 s frame covers 2% of it, so the
  // motion slows as it nears the target. Lerp shortens the quaternion, hence the normalizing.
  t->SetRotation(Quat::Lerp(t->Rotation(), rotTarget, Clock::DeltaTime()).Normalized());
}

void PL_RandomRotate::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<PL_RandomRotate>("PL_RandomRotate")
      .Field("rotTarget", &PL_RandomRotate::rotTarget)
      .Field("rotateEverySecond", &PL_RandomRotate::rotateEverySecond)
      .Method("randomRot", &PL_RandomRotate::randomRot);
}
