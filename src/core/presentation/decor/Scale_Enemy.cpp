/*
 * Computes the local scale anew each frame from game time alone, so objects with equal fields
 * squash in step.
 */
#include "src/core/presentation/decor/Scale_Enemy.h"

#include "engine/time/Clock.h"
#include "src/core/presentation/decor/TriangleWave.h"

float Scale_Enemy::SquashAt(double t) const {
  const double T = 0.1 * static_cast<double>(speed) * t;
  // With num 0.2, a T of 0.3 gives a = 0.1 and a scale of 0.9.
  const float a = TriangleWave(T, num);
  // Here num is the time and T the length: once T has grown past num, b stays at num.
  const float b = TriangleWave(num, T);
  return index == 1 ? 1 - a : 1 - b;
}

void Scale_Enemy::OnFrame() {
  const float v = SquashAt(Clock::Time());
  if (isScaley) GetTransform()->SetLocalScale({1, v, 1});
  if (isScalex) GetTransform()->SetLocalScale({v, 1, 1});
}

void Scale_Enemy::Register() {
  using S = Scale_Enemy;
  TypeRegistry::Get()
      .ComponentType<S>("Scale_Enemy")
      .Field("speed", &S::speed)
      .Field("num", &S::num)
      .Field("index", &S::index)
      .Field("isScaley", &S::isScaley)
      .Field("isScalex", &S::isScalex)
      .Field("finEvent", &S::finEvent)
      .Method("Play", &S::Play)
      .Method("Finish", &S::Finish);
}
