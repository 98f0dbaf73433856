#pragma once
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class Component;

// Delayed calls on the game clock. A call is identified by its owner and a key, so
// cancelling all of an owner or one key is cheap and exact; a call whose owner is gone never runs.
class Scheduler {
 public:
  using Action = std::function<void()>;
  using ErrorHandler = std::function<void(const std::string&)>;

  // The game's delayed-call facility: runs action after delay seconds of game time, at the
  // scheduler's next run (never inside this call). A failure inside the action goes to onError
  // (or the log). Answers 0 and fills refusal when the request is refused.
  static uint64_t Run(double delay, Action action, std::string_view tag = {}, ErrorHandler onError = {},
                      std::string* refusal = nullptr);
  // The same on unscaled time.
  static uint64_t RunUnscaled(double delay, Action action, std::string_view tag = {}, ErrorHandler onError = {});
  static void Cancel(std::string_view tag);
  static void Cancel(const std::vector<std::string>& tags);
  static void Cancel(uint64_t callId);
  // Every pending call of the facility; engine-internal calls and components' own calls stay.
  static void CancelAll();
  static size_t PendingCount();

  // For the engine itself (Destroy after a delay): untouched by CancelAll.
  static void RunInternal(double delay, Action action);

  // A component's own method by name (CallLater and CallRepeating).
  static void CallMethod(Component* owner, std::string_view method, double delay, double interval);
  static void CancelOwner(uint64_t ownerId);
  static void CancelOwner(uint64_t ownerId, std::string_view method);
  static bool HasPending(uint64_t ownerId, std::string_view method);
  static bool HasPending(uint64_t ownerId);

  // Runs what is due; calls added while it runs wait for the next run.
  static void Tick();

  struct Entry {
    Action action;
    ErrorHandler onError;
    std::string tag;      // facility tag, or the method name of an owner call
    Ref<Component> owner;  // set for owner calls
    uint64_t ownerId = 0;
    double due = 0;
    double interval = -1;
    uint64_t seq = 0;
    uint32_t gen = 1;  // call ids are never 0
    bool alive = false;
    bool internal = false;
    bool unscaled = false;
  };
  struct HeapItem {
    double due;
    uint64_t seq;
    uint32_t slot;
    uint32_t gen;
    bool operator>(const HeapItem& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  using Heap = std::priority_queue<HeapItem, std::vector<HeapItem>, std::greater<HeapItem>>;
  struct State {
    std::vector<Entry> entries;
    std::vector<uint32_t> freeSlots;
    Heap scaled, unscaled;
    std::unordered_map<uint64_t, std::vector<uint32_t>> byOwner;
    uint64_t nextSeq = 1;
    size_t facilityCount = 0;
    std::vector<HeapItem> deferred;
  };
};

}  // namespace engine
