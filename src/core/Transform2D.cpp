/*
 * Turns a transform about Z toward a target, draws a boolean at a given rate, and makes a mask
 * from one layer name.
 */
#include "src/core/Transform2D.h"

#include "engine/object/Layers.h"
#include "engine/time/Random.h"

void Transform2D::LookAt(Transform* tran, Transform* lookAtTarget) {
  if (!IsAlive(tran) || !IsAlive(lookAtTarget)) return;
  Vec2 from = tran->Position().xy(), to = lookAtTarget->Position().xy();
  Vec2 dir = (to - from).Normalized();
  float angle = Vec2::Angle(dir, {1, 0});
  // The angle to the X axis carries no sign, so targets below are mirrored: from (0, 0) to (1, -1)
  // gives 45, then 315.
  if (from.y > to.y) angle = 360.0f - angle;
  tran->SetRotation(Quat::Euler(0, 0, angle));
}

bool RandomTools::GetBool(float SuccessRate) { return Random::Value() < SuccessRate; }

int MyLayerMask::Get(std::string_view layerName) {
  return static_cast<int>(Layers::GetMask({std::string(layerName)}));
}
