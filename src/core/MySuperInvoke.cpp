/*
 * Runs actions later through the engine's Scheduler. The Run overloads differ in argument order,
 * tag and owner, and all of them end in Schedule, which picks the bound or unbound scheduler call
 * and logs failures. The Kill methods pass straight to the scheduler's cancel calls.
 */
#include "src/core/MySuperInvoke.h"

#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"

namespace {
// The owned flag is kept apart from the pointer so that a null owner still takes the owner-bound
// path, instead of turning into an unbound call that would run regardless.
void Schedule(bool owned, const engine::Object* owner, float delay, const std::string& tag,
              std::function<void()> action) {
  std::string refusal;
  // Used for a failure of the action itself, while refusal below reports a call that could not be
  // scheduled; the two log prefixes tell them apart.
  auto onError = [](const std::string& failure) { engine::Log::Error("MySuperInvoke:" + failure); };
  uint64_t id = owned ? engine::Scheduler::Run(owner, delay, std::move(action), tag, onError, &refusal)
                      : engine::Scheduler::Run(delay, std::move(action), tag, onError, &refusal);
  // A dead owner schedules nothing and is no refusal.
  if (id == 0 && !refusal.empty()) engine::Log::Error("MySuperInvoke2:" + refusal);
}
}  // namespace

void MySuperInvoke::Run(float delay, std::function<void()> action) { Schedule(false, nullptr, delay, "", std::move(action)); }
void MySuperInvoke::Run(std::function<void()> action, float delay) { Schedule(false, nullptr, delay, "", std::move(action)); }
void MySuperInvoke::Run(float delay, const std::string& tag, std::function<void()> action) {
  Schedule(false, nullptr, delay, tag, std::move(action));
}
void MySuperInvoke::Run(const engine::Object* owner, float delay, std::function<void()> action) {
  Schedule(true, owner, delay, "", std::move(action));
}
void MySuperInvoke::Run(const engine::Object* owner, float delay, const std::string& tag,
                        std::function<void()> action) {
  Schedule(true, owner, delay, tag, std::move(action));
}
void MySuperInvoke::Kill(const std::vector<std::string>& tags) { engine::Scheduler::Cancel(tags); }
void MySuperInvoke::Kill(const std::string& tag) { engine::Scheduler::Cancel(tag); }
void MySuperInvoke::KillAll() { engine::Scheduler::CancelAll(); }
