/*
 * Runs delayed actions and component methods when their time comes on the scaled or the unscaled
 * clock. A call takes a slot in a shared table, and Push queues an item for it on its clock's
 * heap; Tick pops the due items and runs their slots. Cancelling frees the slot at once but leaves
 * the item in the heap, where its generation and sequence number show it as stale once popped.
 * Calls with an owner are also listed under the owner's id, for the cancels and queries that go by
 * owner.
 */
#include "engine/time/Scheduler.h"

#include <cmath>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/object/Component.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Clock.h"
#include "engine/time/SchedulerState.h"

namespace engine {
namespace {

Scheduler::State& S() { return *Runtime::Current().FindService<Scheduler::State>(); }

// A reused slot still carries its old tag, so each caller has to write the tag anew.
uint32_t Alloc(Scheduler::State& s) {
  if (!s.freeSlots.empty()) {
    uint32_t slot = s.freeSlots.back();
    s.freeSlots.pop_back();
    return slot;
  }
  s.entries.emplace_back();
  return static_cast<uint32_t>(s.entries.size() - 1);
}

// Raising gen makes call ids and heap items from the slot's old use fail their checks. The count
// is adjusted before method is reset, as method tells which calls were counted. The last entry
// fills the gap in the owner's list, so that list keeps no order.
void Free(Scheduler::State& s, uint32_t slot) {
  Scheduler::Entry& e = s.entries[slot];
  if (!e.alive) return;
  e.alive = false;
  ++e.gen;
  if (!e.internal && !e.method) --s.facilityCount;
  if (e.ownerId != 0) {
    auto it = s.byOwner.find(e.ownerId);
    if (it != s.byOwner.end()) {
      auto& v = it->second;
      for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == slot) {
          v[i] = v.back();
          v.pop_back();
          break;
        }
      if (v.empty()) s.byOwner.erase(it);
    }
  }
  e.action = nullptr;
  e.onError = nullptr;
  e.owner.Reset();
  e.ownerId = 0;
  e.method = false;
  s.freeSlots.push_back(slot);
}

// Each push takes a new seq, so an earlier item for the same slot turns stale. The id packs gen
// above slot: slot 5 with gen 2 gives 2 * 2^32 + 5 = 8589934597. A negative delay counts as 0.
uint64_t Push(Scheduler::State& s, uint32_t slot, double delay) {
  Scheduler::Entry& e = s.entries[slot];
  double now = e.unscaled ? Clock::UnscaledTime() : Clock::Time();
  e.due = now + (delay > 0 ? delay : 0);
  e.seq = s.nextSeq++;
  (e.unscaled ? s.unscaled : s.scaled).push({e.due, e.seq, slot, e.gen});
  return (static_cast<uint64_t>(e.gen) << 32) | slot;
}

std::string ExceptionText(std::exception_ptr p) {
  try {
    std::rethrow_exception(p);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown failure";
  }
}

void RunEntry(Scheduler::State& s, uint32_t slot) {
  Scheduler::Entry& e = s.entries[slot];
  // What the call needs goes into locals first, because the action may cancel this entry or cause
  // its slot to be reused.
  Scheduler::Action action;
  Scheduler::ErrorHandler onError;
  Component* owner = nullptr;
  std::string method;
  if (e.ownerId != 0) {
    if (!e.owner.Get()) {
      Free(s, slot);
      return;
    }
    if (e.method) {
      owner = static_cast<Component*>(e.owner.Get());
      method = e.tag;
    }
  }
  bool repeating = e.interval >= 0;
  if (repeating) {
    action = e.action;
    onError = e.onError;
    // Queued again before it runs, so the method can cancel its own repetition. The interval
    // counts from the current clock time, not from the old due time: due at 1.0 with interval 0.5
    // but run at 1.2, it is next due at 1.7.
    Push(s, slot, e.interval);
  } else {
    action = std::move(e.action);
    onError = std::move(e.onError);
    // Freed before it runs, so inside the action this call no longer counts as pending.
    Free(s, slot);
  }
  try {
    if (owner)
      InvokeMethod(owner, method, Variant{});
    else if (action)
      action();
  } catch (...) {
    std::string text = ExceptionText(std::current_exception());
    if (onError)
      onError(text);
    else
      Log::Error("Scheduler: " + text);
  }
}

// Sums of fixed frame steps fall a rounding error short of the exact time.
constexpr double kTimeSlack = 1e-9;

// Items with a seq of passSeq or more were queued during this tick and are put back for the next
// one. Without that, a call repeating at interval 0 would fall due again at once and the loop
// would not end.
void TickHeap(Scheduler::State& s, Scheduler::State::Heap& heap, double now, uint64_t passSeq) {
  s.deferred.clear();
  while (!heap.empty() && heap.top().due <= now + kTimeSlack) {
    Scheduler::HeapItem item = heap.top();
    heap.pop();
    Scheduler::Entry& e = s.entries[item.slot];
    // Drops stale items: the call was cancelled, its slot was reused, or a later push replaced the
    // item.
    if (!e.alive || e.gen != item.gen || e.seq != item.seq) continue;
    if (item.seq >= passSeq) {
      s.deferred.push_back(item);
      continue;
    }
    RunEntry(s, item.slot);
  }
  for (auto& item : s.deferred) heap.push(item);
  s.deferred.clear();
}

// One facility call, on the scaled or the unscaled clock, bound to owner when one is given.
uint64_t Schedule(const Object* owner, bool unscaled, double delay, Scheduler::Action action, std::string_view tag,
                  Scheduler::ErrorHandler onError, std::string* refusal) {
  std::string why;
  if (!action)
    why = "the action is empty";
  else if (std::isnan(delay) || std::isinf(delay))
    why = "the delay is not a finite number";
  // A Ref cannot watch an object no shared pointer holds: such a call would never run.
  else if (owner && owner->weak_from_this().expired())
    why = "the owner is not held by the engine";
  // Refusing comes before Alloc, so a refused call takes up no slot.
  if (!why.empty()) {
    if (refusal)
      *refusal = why;
    else
      Log::Error("Scheduler: refused: " + why);
    return 0;
  }
  Scheduler::State& s = S();
  uint32_t slot = Alloc(s);
  Scheduler::Entry& e = s.entries[slot];
  e.alive = true;
  e.action = std::move(action);
  e.onError = std::move(onError);
  e.tag = std::string(tag);
  e.internal = false;
  e.unscaled = unscaled;
  e.interval = -1;
  ++s.facilityCount;
  if (owner) {
    e.owner.Reset(const_cast<Object*>(owner));
    e.ownerId = owner->InstanceId();
    s.byOwner[e.ownerId].push_back(slot);
  }
  return Push(s, slot, delay);
}

}  // namespace

uint64_t Scheduler::Run(double delay, Action action, std::string_view tag, ErrorHandler onError,
                        std::string* refusal) {
  return Schedule(nullptr, false, delay, std::move(action), tag, std::move(onError), refusal);
}

uint64_t Scheduler::Run(const Object* owner, double delay, Action action, std::string_view tag,
                        ErrorHandler onError, std::string* refusal) {
  // A dead owner gives 0 without a reason: refusal stays as it was and nothing is logged.
  if (!IsAlive(owner)) return 0;
  return Schedule(owner, false, delay, std::move(action), tag, std::move(onError), refusal);
}

uint64_t Scheduler::RunUnscaled(double delay, Action action, std::string_view tag, ErrorHandler onError) {
  return Schedule(nullptr, true, delay, std::move(action), tag, std::move(onError), nullptr);
}

uint64_t Scheduler::RunUnscaled(const Object* owner, double delay, Action action, std::string_view tag,
                                ErrorHandler onError) {
  // A null owner passes and schedules a call that belongs to no one.
  if (owner && !IsAlive(owner)) return 0;
  return Schedule(owner, true, delay, std::move(action), tag, std::move(onError), nullptr);
}

// Gives back no id, and the internal mark keeps the call out of the tag cancels, CancelAll and the
// pending count.
void Scheduler::RunInternal(double delay, Action action) {
  State& s = S();
  uint32_t slot = Alloc(s);
  Entry& e = s.entries[slot];
  e.alive = true;
  e.action = std::move(action);
  e.internal = true;
  e.unscaled = false;
  e.interval = -1;
  e.tag.clear();
  Push(s, slot, delay);
}

// Method calls hold their method name in tag and are left out, or a tag spelled the same would
// cancel them.
void Scheduler::Cancel(std::string_view tag) {
  State& s = S();
  for (uint32_t i = 0; i < s.entries.size(); ++i) {
    Entry& e = s.entries[i];
    if (e.alive && !e.internal && !e.method && e.tag == tag) Free(s, i);
  }
}

void Scheduler::Cancel(const std::vector<std::string>& tags) {
  for (auto& t : tags) Cancel(t);
}

// After the slot is freed its gen differs from the one in the id, so a late cancel does not hit
// the slot's next call.
void Scheduler::Cancel(uint64_t callId) {
  State& s = S();
  uint32_t slot = static_cast<uint32_t>(callId & 0xffffffffu);
  uint32_t gen = static_cast<uint32_t>(callId >> 32);
  if (slot < s.entries.size() && s.entries[slot].alive && s.entries[slot].gen == gen) Free(s, slot);
}

void Scheduler::CancelAll() {
  State& s = S();
  for (uint32_t i = 0; i < s.entries.size(); ++i) {
    Entry& e = s.entries[i];
    if (e.alive && !e.internal && !e.method) Free(s, i);
  }
}

size_t Scheduler::PendingCount() {
  // Components drop their calls as they go; other owners are only noticed here or when a call falls due.
  State& s = S();
  // Collected first, because DropOwner erases from the map being walked. The first slot speaks for
  // the whole list, as its slots share one owner.
  std::vector<uint64_t> gone;
  for (auto& [ownerId, slots] : s.byOwner)
    if (!slots.empty() && !s.entries[slots.front()].owner.Get()) gone.push_back(ownerId);
  for (uint64_t ownerId : gone) DropOwner(ownerId);
  return s.facilityCount;
}

// An interval below 0 means a single call. These calls are not added to facilityCount, so
// PendingCount leaves them out.
void Scheduler::CallMethod(Component* owner, std::string_view method, double delay, double interval) {
  if (!IsAlive(owner)) return;
  State& s = S();
  uint32_t slot = Alloc(s);
  Entry& e = s.entries[slot];
  e.alive = true;
  e.owner.Reset(owner);
  e.ownerId = owner->InstanceId();
  e.tag = std::string(method);
  e.internal = false;
  e.method = true;
  e.unscaled = false;
  e.interval = interval;
  s.byOwner[e.ownerId].push_back(slot);
  Push(s, slot, delay);
}

void Scheduler::CancelOwner(uint64_t ownerId) {
  State& s = S();
  auto it = s.byOwner.find(ownerId);
  if (it == s.byOwner.end()) return;
  // A copy, since Free edits this list and erases it from the map once it is empty. Actions
  // scheduled for the owner are kept here; DropOwner takes those too.
  auto slots = it->second;
  for (uint32_t slot : slots)
    if (s.entries[slot].method) Free(s, slot);
}

void Scheduler::DropOwner(uint64_t ownerId) {
  State& s = S();
  auto it = s.byOwner.find(ownerId);
  if (it == s.byOwner.end()) return;
  auto slots = it->second;
  for (uint32_t slot : slots) Free(s, slot);
}

void Scheduler::CancelOwner(uint64_t ownerId, std::string_view method) {
  State& s = S();
  auto it = s.byOwner.find(ownerId);
  if (it == s.byOwner.end()) return;
  auto slots = it->second;
  for (uint32_t slot : slots)
    if (s.entries[slot].method && s.entries[slot].tag == method) Free(s, slot);
}

// While a method runs, its own single call is already freed and not found, but a repeating one is
// already queued again and is.
bool Scheduler::HasPending(uint64_t ownerId, std::string_view method) {
  State& s = S();
  auto it = s.byOwner.find(ownerId);
  if (it == s.byOwner.end()) return false;
  for (uint32_t slot : it->second)
    if (s.entries[slot].method && s.entries[slot].tag == method) return true;
  return false;
}

bool Scheduler::HasPending(uint64_t ownerId) {
  State& s = S();
  auto it = s.byOwner.find(ownerId);
  if (it == s.byOwner.end()) return false;
  for (uint32_t slot : it->second)
    if (s.entries[slot].method) return true;
  return false;
}

void Scheduler::Tick() {
  State& s = S();
  // One mark serves both clocks, so an unscaled call queued by a scaled one in this tick also
  // waits for the next.
  uint64_t passSeq = s.nextSeq;
  TickHeap(s, s.scaled, Clock::Time(), passSeq);
  TickHeap(s, s.unscaled, Clock::UnscaledTime(), passSeq);
}

}  // namespace engine
