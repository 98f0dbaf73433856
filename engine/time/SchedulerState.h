#pragma once
#include <cstdint>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/time/Scheduler.h"

namespace engine {

// The scheduler's records, for the scheduler and the engine that holds them only.
struct Scheduler::Entry {
  Action action;
  ErrorHandler onError;
  std::string tag;       // facility tag, or the method name of a method call
  Ref<Object> owner;  // set for owned calls and method calls (then a component)
  uint64_t ownerId = 0;
  double due = 0;
  double interval = -1;
  uint64_t seq = 0;
  uint32_t gen = 1;  // call ids are never 0
  bool alive = false;
  bool internal = false;
  bool method = false;  // the owner's own method by name, not a facility call
  bool unscaled = false;
};

struct Scheduler::HeapItem {
  double due;
  uint64_t seq;
  uint32_t slot;
  uint32_t gen;
  bool operator>(const HeapItem& o) const { return due != o.due ? due > o.due : seq > o.seq; }
};

struct Scheduler::State {
  using Heap = std::priority_queue<HeapItem, std::vector<HeapItem>, std::greater<HeapItem>>;
  std::vector<Entry> entries;
  std::vector<uint32_t> freeSlots;
  Heap scaled, unscaled;
  std::unordered_map<uint64_t, std::vector<uint32_t>> byOwner;
  uint64_t nextSeq = 1;
  size_t facilityCount = 0;
  std::vector<HeapItem> deferred;
};

}  // namespace engine
