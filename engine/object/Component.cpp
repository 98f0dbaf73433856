#include "engine/object/Component.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }

const std::string& Component::Name() const {
  static const std::string empty;
  return owner_ ? owner_->Name() : empty;
}

void Component::SetEnabled(bool on) {
  if (!CanBeDisabled() || enabled_ == on || IsDestroyed()) return;
  enabled_ = on;
  if (owner_) World::Get().OnEnabledChanged(this, on);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->ActiveInHierarchy() && !IsDestroyed();
}

std::string_view Component::TypeName() const { return typeInfo_ ? std::string_view(typeInfo_->name) : "Component"; }

void Component::CallLater(std::string_view method, float delay) { Scheduler::CallMethod(this, method, delay, -1); }

void Component::CallRepeating(std::string_view method, float delay, float interval) {
  Scheduler::CallMethod(this, method, delay, interval < 0 ? 0 : interval);
}

void Component::CancelCalls() { Scheduler::CancelOwner(InstanceId()); }
void Component::CancelCalls(std::string_view method) { Scheduler::CancelOwner(InstanceId(), method); }
bool Component::HasPendingCall(std::string_view method) const { return Scheduler::HasPending(InstanceId(), method); }
bool Component::HasPendingCall() const { return Scheduler::HasPending(InstanceId()); }

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  return Routines::Get().Start(this, std::move(routine), name);
}
void Component::StopRoutine(const RoutineHandle& handle) {
  if (handle) Routines::Get().Stop(handle.id);
}
void Component::StopRoutine(std::string_view name) { Routines::Get().Stop(this, name); }
void Component::StopAllRoutines() { Routines::Get().StopAll(this); }

}  // namespace engine
