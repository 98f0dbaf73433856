/*
 * Keeps a knob on a circle around Center while a pointer holds it. The first frame records the
 * radius, a press stores the pointer and raises startMove, and each frame until the release moves
 * the knob to the finger's direction and reports the angle.
 */
#include "src/interaction/turning/RotateBtn.h"

#include <cmath>

#include "src/interaction/turning/TurnHelpers.h"

namespace {
using turnkit::kRadToDeg;
using turnkit::Wrap360;
}  // namespace

void RotateBtn::OnFirstFrame() {
  if (Transform* c = Center.Get()) distance = Vec3::Distance(GetTransform()->Position(), c->Position());
}

void RotateBtn::OnPress(PointerEventData& data) {
  startMove = true;
  finger_.Take(data);
}

void RotateBtn::OnRelease(PointerEventData&) { startMove = false; }

void RotateBtn::ResetPos() {
  Transform* c = Center.Get();
  if (!c) return;
  GetTransform()->SetPosition(c->Position() + Vec3{0, -distance, 0});
  GetTransform()->SetLocalEulerAngles({0, 0, 0});
}

void RotateBtn::OnFrame() {
  if (!startMove) return;
  Transform* c = Center.Get();
  if (!c) return;
  Vec3 p = finger_.World();
  Vec3 center = c->Position();
  float dx = p.x - center.x, dy = p.y - center.y;
  float len = std::sqrt(dx * dx + dy * dy);
  // A finger exactly on the centre has no direction, and the divisions below would yield NaN.
  if (len <= 0) return;
  Vec3 knob{center.x + dx / len * distance, center.y + dy / len * distance, 0};
  GetTransform()->SetPosition(knob);
  float theta = std::atan2(knob.y - center.y, knob.x - center.x) * kRadToDeg;
  // Right of the centre theta is 0, so -90 wraps to 270 and the reported angle is 90. Straight
  // below, -90 becomes -180, wraps to 180 and reports 0.
  float rotation = Wrap360(theta - 90);
  GetTransform()->SetLocalEulerAngles({0, 0, rotation});
  Log::Info(Cat(knob.x < center.x ? "y>0 :" : "y <=0 :", theta));
  angle = rotation - 180;
  onValueChanged.Invoke(angle);
}

void RotateBtn::Register() {
  auto& r = TypeRegistry::Get();
  r.ComponentType<RotateBtn>("RotateBtn")
      .Field("Center", &RotateBtn::Center)
      .Field("angle", &RotateBtn::angle)
      .Field("onValueChanged", &RotateBtn::onValueChanged)
      .Method("ResetPos", &RotateBtn::ResetPos);
}
