#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class Component;

// Something a routine can wait for: scene loads, HTTP requests.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Operation, Child };
  Kind kind = Kind::None;
  double until = 0;          // Seconds, RealSeconds
  uint64_t afterFrame = 0;   // NextFrame
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;
};

struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  double seconds;
  explicit Seconds(double s) : seconds(s) {}
};
struct RealSeconds {
  double seconds;
  explicit RealSeconds(double s) : seconds(s) {}
};
struct Until {
  std::function<bool()> predicate;
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
};

// A routine that stops and goes on later: a C++20 coroutine started on a component.
//   Routine MyComponent::Show() { co_await Seconds(1); ... }
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineWait wait;
    Handle child;           // a routine awaited by this one
    Handle parent;
    std::exception_ptr failure;
    bool done = false;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    struct WaitAwaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(Seconds s);
    WaitAwaiter await_transform(RealSeconds s);
    WaitAwaiter await_transform(Until u);
    template <class Op>
      requires std::is_base_of_v<AsyncOperation, Op>
    WaitAwaiter await_transform(const std::shared_ptr<Op>& op) {
      wait = {};
      wait.kind = RoutineWait::Kind::Operation;
      wait.operation = op;
      return {};
    }
    // Waiting for another routine runs it as part of this one.
    WaitAwaiter await_transform(Routine&& r);
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }
  bool Valid() const { return static_cast<bool>(h_); }

 private:
  Handle h_;
};

// Names a running routine; stays harmless after it ends.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// The runner of every routine of an engine.
class Routines {
 public:
  Routines();
  ~Routines();
  static Routines& Get();

  RoutineHandle Start(Component* owner, Routine routine, std::string_view name);
  void Stop(uint64_t id);
  void Stop(const Component* owner, std::string_view name);
  void StopAll(const Component* owner);
  bool IsRunning(uint64_t id) const;
  size_t Count() const;

  // Step 4 of the frame: resumes what waits for frames, time, predicates and operations.
  void Tick();
  // After drawing: resumes what waits for the end of the frame.
  void TickEndOfFrame();
  void Clear();

 private:
  struct Running;
  bool Advance(Running& r, bool endOfFrame);
  void Cleanup();
  std::vector<std::unique_ptr<Running>> running_;
  uint64_t nextId_ = 1;
  bool ticking_ = false;
};

}  // namespace engine
