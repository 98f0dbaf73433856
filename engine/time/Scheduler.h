#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Object;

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
  // The same, bound to owner, which may be any object (a component, a scene object, a token held
  // by a record): the call never runs once owner is destroyed or let go, and goes with it. Still a
  // facility call (tags, CancelAll, PendingCount); a dead owner schedules nothing. RunUnscaled with
  // no owner is the unowned call.
  static uint64_t Run(const Object* owner, double delay, Action action, std::string_view tag = {},
                      ErrorHandler onError = {}, std::string* refusal = nullptr);
  static uint64_t RunUnscaled(const Object* owner, double delay, Action action, std::string_view tag = {},
                              ErrorHandler onError = {});
  static void Cancel(std::string_view tag);
  static void Cancel(const std::vector<std::string>& tags);
  static void Cancel(uint64_t callId);
  // Every pending call of the facility; engine-internal calls and components' own calls stay.
  static void CancelAll();
  // Facility calls that may still run: those of owners gone since are not counted.
  static size_t PendingCount();

  // For the engine itself (Destroy after a delay): untouched by CancelAll.
  static void RunInternal(double delay, Action action);

  // A component's own method by name (CallLater and CallRepeating).
  static void CallMethod(Component* owner, std::string_view method, double delay, double interval);
  static void CancelOwner(uint64_t ownerId);
  static void CancelOwner(uint64_t ownerId, std::string_view method);
  static bool HasPending(uint64_t ownerId, std::string_view method);
  static bool HasPending(uint64_t ownerId);
  // Every call bound to a destroyed owner, its facility calls included.
  static void DropOwner(uint64_t ownerId);

  // Runs what is due; calls added while it runs wait for the next run.
  static void Tick();

  // The records behind the calls (engine/time/SchedulerState.h).
  struct Entry;
  struct HeapItem;
  struct State;
};

}  // namespace engine
