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
  t->SetRotation(Quat::Lerp(t->Rotation(), rotTarget, Clock::DeltaTime()).Normalized());
}
