#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

// A listener of one event type. The listening class must also be an engine Object (a component):
// the bus holds it weakly and drops it once it is destroyed.
template <class T>
class EventListener {
 public:
  virtual ~EventListener() = default;
  virtual void OnEvent(const T& e) = 0;
};

// Typed events broadcast to every listener of their type, by name inside the record (its
// EventName). A broadcast runs the listeners at once, inside the call, in the order they were
// added; one added during a broadcast waits for the next, one removed during it is not called after.
class EventBus {
 public:
  template <class T>
  static void AddListener(EventListener<T>* listener) {
    Add(typeid(T), listener, dynamic_cast<const Object*>(listener));
  }
  template <class T>
  static void RemoveListener(EventListener<T>* listener) {
    Remove(typeid(T), listener);
  }
  template <class T>
  static void Broadcast(const T& e) {
    List* list = Find(typeid(T));
    if (!list) return;
    ++list->broadcasting;
    const size_t n = list->entries.size();
    for (size_t i = 0; i < n; ++i) {
      Entry& entry = list->entries[i];
      if (entry.removed) continue;
      if (!entry.owner) {
        entry.removed = true;
        list->dirty = true;
        continue;
      }
      static_cast<EventListener<T>*>(entry.listener)->OnEvent(e);
    }
    Done(*list);
  }
  // Live listeners of the type (tests).
  template <class T>
  static size_t ListenerCount() {
    return Count(typeid(T));
  }

  struct Entry {
    void* listener = nullptr;
    Ref<Object> owner;
    bool removed = false;
  };
  struct List {
    std::vector<Entry> entries;
    int broadcasting = 0;
    bool dirty = false;
  };
  // Per-engine listener lists, one per event type.
  struct State {
    std::unordered_map<std::type_index, List> lists;
  };

 private:
  static void Add(std::type_index type, void* listener, const Object* owner);
  static void Remove(std::type_index type, void* listener);
  static List* Find(std::type_index type);
  static size_t Count(std::type_index type);
  static void Done(List& list);
};

// A named game event with nothing but its name, for signals that need no record of their own.
struct NamedEvent {
  std::string EventName;
  static void Trigger(std::string_view name) { EventBus::Broadcast(NamedEvent{std::string(name)}); }
};

}  // namespace engine
