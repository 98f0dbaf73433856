/*
 * Keeps the listener lists behind typed broadcasts, one per event type, in a service of the
 * current engine. Add and Remove may be called from inside a broadcast, which walks its list by
 * index, so while one runs entries are appended or marked but not erased. Done closes a broadcast
 * and erases the marked entries once the outermost one is over.
 */
#include "engine/object/EventBus.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"

namespace engine {

namespace {
EventBus::State* Bus(bool create) {
  // With no current engine there is no bus: Add and Remove do nothing and Count gives 0.
  if (!Runtime::HasCurrent()) return nullptr;
  return create ? &Runtime::Current().Service<EventBus::State>() : Runtime::Current().FindService<EventBus::State>();
}
}  // namespace

void EventBus::Add(std::type_index type, void* listener, const Object* owner) {
  if (!listener || !IsAlive(owner)) {
    Log::Warning("EventBus: a listener must be a live engine object");
    return;
  }
  State* bus = Bus(true);
  if (!bus) return;
  List& list = bus->lists[type];
  // Entries of destroyed listeners go here too, so a new object at a reused address is not taken for one.
  if (list.broadcasting == 0) std::erase_if(list.entries, [](const Entry& e) { return e.removed || !e.owner; });
  // Adding a live listener again changes nothing, so it keeps its place and hears an event once. A
  // marked entry does not match, so a listener removed and added again during a broadcast gets a
  // new entry at the end.
  for (const Entry& e : list.entries)
    if (e.listener == listener && !e.removed && e.owner) return;
  Entry entry;
  entry.listener = listener;
  entry.owner.Reset(const_cast<Object*>(owner));
  list.entries.push_back(std::move(entry));
}

void EventBus::Remove(std::type_index type, void* listener) {
  State* bus = Bus(false);
  if (!bus) return;
  auto it = bus->lists.find(type);
  if (it == bus->lists.end()) return;
  List& list = it->second;
  for (size_t i = 0; i < list.entries.size(); ++i) {
    Entry& e = list.entries[i];
    if (e.listener != listener || e.removed || !e.owner) continue;
    if (list.broadcasting > 0) {
      // The running broadcast walks by index: mark now, drop once it is over.
      e.removed = true;
      list.dirty = true;
    } else {
      list.entries.erase(list.entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return;
  }
}

EventBus::List* EventBus::Find(std::type_index type) {
  State* bus = Bus(false);
  if (!bus) return nullptr;
  auto it = bus->lists.find(type);
  return it == bus->lists.end() ? nullptr : &it->second;
}

size_t EventBus::Count(std::type_index type) {
  List* list = Find(type);
  if (!list) return 0;
  // Entries of destroyed listeners can linger until a later Add or Broadcast, so the list's size
  // may be too high.
  return static_cast<size_t>(std::count_if(list->entries.begin(), list->entries.end(),
                                           [](const Entry& e) { return !e.removed && e.owner; }));
}

void EventBus::Done(List& list) {
  // Broadcasts of one type can nest: with two running, the inner Done takes the count from 2 to 1
  // and returns, because the outer one still relies on its indexes.
  if (--list.broadcasting > 0 || !list.dirty) return;
  std::erase_if(list.entries, [](const Entry& e) { return e.removed; });
  list.dirty = false;
}

}  // namespace engine
