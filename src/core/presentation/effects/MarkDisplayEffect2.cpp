/*
 * Sends stars through the same StarFlight path with Scheduler::Run as the timer, and has no form
 * that reports completion. Calls without a start use the centre marker, or the zero vector when it
 * is unset.
 */
#include "src/core/presentation/effects/MarkDisplayEffect2.h"

#include "engine/time/Scheduler.h"
#include "src/core/presentation/effects/StarFlight.h"

namespace {
void Later(float delay, std::function<void()> action) { Scheduler::Run(delay, std::move(action)); }
}  // namespace

Vec3 MarkDisplayEffect2::CentrePosition() { return screenCenterPos ? screenCenterPos->Position() : Vec3{}; }

void MarkDisplayEffect2::Create(Vec3 startPos, Transform* endTran, int starCount) {
  if (pos1) pos1->SetPosition(startPos);
  // A given endTran wins over pos2; if neither is there, Fly logs a warning and makes no stars.
  Transform* target = endTran ? endTran : pos2.Get();
  StarFlight::Fly(prefab.Get(), GetTransform()->Root(), pos1 ? pos1->Position() : startPos, target, starCount, Later);
}

void MarkDisplayEffect2::Create(Vec3 startPos, Vec3 endPos, int starCount) {
  // The marker must move before the call below, which passes no target and so flies to pos2. It is
  // shared between calls, so moving it again carries along stars already parented to it.
  if (pos2) pos2->SetPosition(endPos);
  Create(startPos, static_cast<Transform*>(nullptr), starCount);
}

void MarkDisplayEffect2::Create(Vec3 endPos, int starCount) { Create(CentrePosition(), endPos, starCount); }
void MarkDisplayEffect2::Create(Transform* endTran, int starCount) { Create(CentrePosition(), endTran, starCount); }

void MarkDisplayEffect2::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MarkDisplayEffect2>("MarkDisplayEffect2")
      .Field("screenCenterPos", &MarkDisplayEffect2::screenCenterPos)
      .Field("pos1", &MarkDisplayEffect2::pos1)
      .Field("pos2", &MarkDisplayEffect2::pos2)
      .Field("prefab", &MarkDisplayEffect2::prefab);
}
