// A component's delayed calls and routines: declared with the component, run by the clocks' floor.
#include "engine/object/Component.h"
#include "engine/object/Routine.h"
#include "engine/time/Scheduler.h"

namespace engine {

// The interval -1 marks a single call; the scheduler repeats a call whose interval is 0 or more.
void Component::CallLater(std::string_view method, float delay) { Scheduler::CallMethod(this, method, delay, -1); }

// A negative interval becomes 0, since below 0 it would mean a single call. At 0 the method runs
// once per scheduler tick after the delay.
void Component::CallRepeating(std::string_view method, float delay, float interval) {
  Scheduler::CallMethod(this, method, delay, interval < 0 ? 0 : interval);
}

// Takes only calls made by method name; actions scheduled with this component as their owner stay
// pending.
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
