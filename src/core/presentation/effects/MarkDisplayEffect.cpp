/*
 * Funnels the Create overloads into the one taking a start, a target and a count, which passes the
 * flight to StarFlight with MySuperInvoke as its timer. A start left out comes from the centre
 * marker, and an end given as a position becomes a target by moving pos2 there.
 */
#include "src/core/presentation/effects/MarkDisplayEffect.h"

#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/effects/StarFlight.h"

namespace {
void Later(float delay, std::function<void()> action) { MySuperInvoke::Run(delay, std::move(action)); }
}  // namespace

Vec3 MarkDisplayEffect::CentrePosition() { return screenCenterPos ? screenCenterPos->Position() : Vec3{}; }

void MarkDisplayEffect::Create(Vec3 startPos, Transform* endTran, int starCount) {
  if (pos1) pos1->SetPosition(startPos);
  Transform* target = endTran ? endTran : pos2.Get();
  StarFlight::Fly(prefab.Get(), GetTransform()->Root(), pos1 ? pos1->Position() : startPos, target, starCount, Later);
}

void MarkDisplayEffect::Create(Vec3 startPos, Vec3 endPos, int starCount) {
  if (pos2) pos2->SetPosition(endPos);
  // The null target makes the next overload fall back to pos2, which has just been moved to
  // endPos.
  Create(startPos, static_cast<Transform*>(nullptr), starCount);
}

void MarkDisplayEffect::Create(Vec3 endPos, int starCount) { Create(CentrePosition(), endPos, starCount); }
void MarkDisplayEffect::Create(Transform* endTran, int starCount) { Create(CentrePosition(), endTran, starCount); }

void MarkDisplayEffect::CreateThen(std::function<void()> finAction) {
  Create(parent ? parent->GetTransform() : nullptr, 3);
  // This is a fixed delay, not a signal from the flight: the stars land at 0.8 + 1.5 = 2.3 s and
  // are fading by 2.5 s. It is set even when Fly gives up for want of a template or target, so
  // finAction does not depend on stars being shown.
  MySuperInvoke::Run(2.5f, std::move(finAction));
}

void MarkDisplayEffect::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MarkDisplayEffect>("MarkDisplayEffect")
      .Field("screenCenterPos", &MarkDisplayEffect::screenCenterPos)
      .Field("pos1", &MarkDisplayEffect::pos1)
      .Field("pos2", &MarkDisplayEffect::pos2)
      .Field("prefab", &MarkDisplayEffect::prefab)
      .Field("parent", &MarkDisplayEffect::parent);
}
