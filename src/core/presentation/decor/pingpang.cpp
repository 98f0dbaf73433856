/*
 * Stores the rest pose in the first frame, then applies one motion per frame, chosen by the flags.
 * Apart from the steady turn of isRot, the motions follow triangle waves of game time, so objects
 * with equal fields sway in step.
 */
#include "src/core/presentation/decor/pingpang.h"

#include "engine/time/Clock.h"
#include "src/core/presentation/decor/TriangleWave.h"

void pingpang::OnFirstFrame() {
  startPosition = GetTransform()->Position();
  startlocalPosition = GetTransform()->LocalPosition();
  startRotation = GetTransform()->Rotation();
}

void pingpang::OnFrame() {
  const double t = Clock::Time();
  // p runs from 0 to 0.5 and back in 1 s, q from 0 to speed and back in 2 * speed s, s from 0 to
  // 0.1 and back in 2 s.
  const float p = TriangleWave(t, 0.5);
  const float q = TriangleWave(t, speed);
  const float s = TriangleWave(0.1 * t, 0.1);
  Transform* tr = GetTransform();
  if (isScale1) {
    tr->SetLocalScale({1, 1 - s, 1});
  } else if (isRot) {
    tr->Rotate({0, 0, 5});
  } else if (isScale) {
    tr->SetLocalScale({1 - s, 1, 1});
  } else if (isWS) {
    if (index == 1)
      tr->SetLocalPosition({tr->LocalPosition().x, startlocalPosition.y + 50 * q, startPosition.z});
    else
      tr->SetPosition({tr->Position().x, startPosition.y + 0.5f * p, startPosition.z});
  } else {
    // Adds up to 0.15 to the quaternion's z component, which is not an angle.
    tr->SetLocalRotation(Quat(startRotation.x, startRotation.y, startRotation.z + 0.3f * p, startRotation.w));
  }
}

void pingpang::Register() {
  using P = pingpang;
  TypeRegistry::Get()
      .ComponentType<P>("pingpang")
      .Field("startPosition", &P::startPosition)
      .Field("startlocalPosition", &P::startlocalPosition)
      .Field("startRotation", &P::startRotation)
      .Field("isWS", &P::isWS)
      .Field("isRot", &P::isRot)
      .Field("isScale", &P::isScale)
      .Field("isScale1", &P::isScale1)
      .Field("index", &P::index)
      .Field("speed", &P::speed);
}
