/*
 * Decides whether a keyed action may run now from what the same owner let through earlier; calls
 * with a null component share the records of owner 0.
 */
#include "src/core/LimitExec.h"

#include <algorithm>

#include "engine/time/Clock.h"

bool LimitExec::IsUsable(const std::string& key, float intervalTime, const Component* component) {
  uint64_t owner = component ? component->InstanceId() : 0;
  auto& records = data[owner];
  double now = Clock::Time();
  auto it = records.find(key);
  if (it == records.end()) {
    records.emplace(key, LimitExecStruct{key, now});
    return true;
  }
  // Reached only when the key is already recorded, so a first call passes whatever its interval.
  if (intervalTime < 0) return false;
  // A refusal leaves the stored time alone: accepted at 10 with interval 2, a call at 12 is
  // refused and one at 12.5 passes.
  if (now > it->second.lastExecTime + static_cast<double>(intervalTime)) {
    it->second.lastExecTime = now;
    return true;
  }
  return false;
}

bool LimitOnceExec::IsUsable(const std::string& key, const Component* component) {
  uint64_t owner = component ? component->InstanceId() : 0;
  auto& keys = data[owner];
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return false;
  keys.push_back(key);
  return true;
}

void LimitExec::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<LimitExec>("LimitExec");
}

void LimitOnceExec::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<LimitOnceExec>("LimitOnceExec");
}
