#include "src/core/MySuperInvoke.h"

#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"

namespace {
void Schedule(float delay, const std::string& tag, std::function<void()> action) {
  std::string refusal;
  uint64_t id = engine::Scheduler::Run(
      delay, std::move(action), tag, [](const std::string& failure) { engine::Log::Error("MySuperInvoke:" + failure); },
      &refusal);
  if (id == 0) engine::Log::Error("MySuperInvoke2:" + refusal);
}
}  // namespace

void MySuperInvoke::Run(float delay, std::function<void()> action) { Schedule(delay, "", std::move(action)); }
void MySuperInvoke::Run(std::function<void()> action, float delay) { Schedule(delay, "", std::move(action)); }
void MySuperInvoke::Run(float delay, const std::string& tag, std::function<void()> action) {
  Schedule(delay, tag, std::move(action));
}
void MySuperInvoke::Kill(const std::vector<std::string>& tags) { engine::Scheduler::Cancel(tags); }
void MySuperInvoke::Kill(const std::string& tag) { engine::Scheduler::Cancel(tag); }
void MySuperInvoke::KillAll() { engine::Scheduler::CancelAll(); }
