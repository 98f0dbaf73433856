/*
 * Keeps a list of entries with due times and runs the due ones from OnFrame. nextTimeMin is never
 * above the earliest due time, which lets a frame with nothing due return early. Adding and
 * removing can only lower it or leave it; the end of a pass works it out anew.
 */
#include "src/core/LoopExec.h"

#include <exception>

#include "engine/time/Clock.h"
#include "engine/time/Random.h"

// An entry with the same key is replaced, not doubled. The new one gets a fresh id and, with
// nextTime at its lowest default, is due on the next pass instead of after a full interval.
void LoopExec::Insert(ActionInfo info) {
  for (auto it = actions.begin(); it != actions.end(); ++it)
    if (it->key == info.key) {
      actions.erase(it);
      break;
    }
  info.id = nextId_++;
  actions.push_back(std::move(info));
  if (actions.back().nextTime < nextTimeMin) nextTimeMin = actions.back().nextTime;
}

void LoopExec::Add(LoopAction action, float intervalTime, const std::string& key) {
  ActionInfo info;
  info.loopAction = std::move(action);
  info.intervalTime = intervalTime;
  info.key = key;
  Insert(std::move(info));
}

void LoopExec::AddWithRandomTime(LoopAction action, float intervalTimeMin, float intervalTimeMax, const std::string& key) {
  ActionInfo info;
  info.loopAction = std::move(action);
  info.IsRandomIntervalTime = true;
  info.intervalTimeMin = intervalTimeMin;
  info.intervalTimeMax = intervalTimeMax;
  info.key = key;
  Insert(std::move(info));
}

void LoopExec::LowerNextTimeMin() {
  for (auto& a : actions)
    if (a.nextTime < nextTimeMin) nextTimeMin = a.nextTime;
}

// Actions without a receiver never compare as the same, so those can be removed only by key. Going
// backwards keeps the indices still to visit valid after an erase.
void LoopExec::Remove(const LoopAction& action) {
  for (size_t i = actions.size(); i-- > 0;)
    if (actions[i].loopAction.SameAs(action)) actions.erase(actions.begin() + static_cast<long>(i));
  LowerNextTimeMin();
}

void LoopExec::Remove(const std::string& key) {
  for (size_t i = actions.size(); i-- > 0;)
    if (actions[i].key == key) actions.erase(actions.begin() + static_cast<long>(i));
  LowerNextTimeMin();
}

void LoopExec::OnFrame() {
  double t = Clock::Time();
  // Sums of fixed frame steps fall a rounding error short of the exact time.
  constexpr double kSlack = 1e-9;
  if (t + kSlack < nextTimeMin) return;
  // Entries added during the pass wait for the next one; removed ones are not run.
  pass_.clear();
  for (auto& a : actions) pass_.push_back(a.id);
  // Each id is looked up again because an action may add or remove entries, which moves the
  // elements of the vector.
  for (uint64_t id : pass_) {
    ActionInfo* e = nullptr;
    for (auto& a : actions)
      if (a.id == id) e = &a;
    if (!e || e->nextTime > t + kSlack) continue;
    // A random interval is drawn anew for each run. The next time counts from this frame, not from
    // the old due time: interval 1, run at 5.3, is due at 6.3.
    float interval = e->IsRandomIntervalTime ? Random::Range(e->intervalTimeMin, e->intervalTimeMax) : e->intervalTime;
    // Due again even when the action fails, so one failing entry cannot starve the others.
    e->nextTime = t + static_cast<double>(interval);
    // Copied out because the action may remove or replace its own entry while it runs; e must not
    // be used after the call.
    std::function<void()> fn = e->loopAction.fn;
    try {
      if (fn) fn();
    } catch (const std::exception& ex) {
      Log::Error("LoopExec:" + std::string(ex.what()));
    } catch (...) {
      Log::Error("LoopExec: unknown failure");
    }
  }
  // The only place where the minimum can rise. With no entries it stays at the maximum, and frames
  // return at once until an insert.
  nextTimeMin = std::numeric_limits<double>::max();
  for (auto& a : actions)
    if (a.nextTime < nextTimeMin) nextTimeMin = a.nextTime;
}

void LoopExec::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<LoopExec>("LoopExec");
}
