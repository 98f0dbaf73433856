/*
 * Runs coroutines for components and resumes them once what they await has come. A co_await stores
 * its condition in the promise; Tick and TickEndOfFrame walk the running list, and Advance tests
 * the condition of a routine's innermost child and resumes it. Stopping only sets a flag: Cleanup
 * destroys stopped and finished routines when no walk is under way and their own code is not on
 * the call stack. The clock has to advance before Tick, since frame numbers decide what may run.
 */
#include "engine/object/Routine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Clock.h"

namespace engine {

using Kind = RoutineWait::Kind;

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  wait = {};
  wait.kind = Kind::NextFrame;
  wait.afterFrame = Clock::FrameCount();
  return {};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
  wait = {};
  wait.kind = Kind::EndOfFrame;
  return {};
}
// Seconds(0.5) awaited at time 2.0 in frame 10 gives until 2.5 and afterFrame 10. The frame number
// makes even a wait of 0 last until a later frame.
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
  wait = {};
  wait.kind = Kind::Seconds;
  wait.until = Clock::Time() + s.seconds;
  wait.afterFrame = Clock::FrameCount();
  return {};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
  wait = {};
  wait.kind = Kind::RealSeconds;
  wait.until = Clock::UnscaledTime() + s.seconds;
  wait.afterFrame = Clock::FrameCount();
  return {};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Until u) {
  wait = {};
  wait.kind = Kind::Until;
  wait.predicate = std::move(u.predicate);
  return {};
}
// Takes over the awaited routine's handle and links the two both ways: Advance goes down through
// child and back up through parent.
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Routine&& r) {
  wait = {};
  wait.kind = Kind::Child;
  child = r.Release();
  if (child) child.promise().parent = Handle::from_promise(*this);
  return {};
}

// One started routine with its chain of awaited children. The list holds it by pointer, so its
// address stays valid while the list grows. While executing is set its code is on the call stack
// and its frames must not be destroyed.
struct Routines::Running {
  uint64_t id;
  Ref<Component> owner;
  uint64_t ownerId;
  std::string name;
  Routine::Handle root;
  bool executing = false;
  bool stopped = false;
  bool finished = false;
  uint64_t lastFrame = 0;
};

Routines::Routines() = default;
Routines::~Routines() { Clear(); }

Routines& Routines::Get() { return *Runtime::Current().FindService<Routines>(); }

namespace {

void DestroyChain(Routine::Handle h) {
  while (h) {
    // The link lives in the frame about to be destroyed, so it is read first.
    Routine::Handle child = h.promise().child;
    h.promise().child = {};
    h.destroy();
    h = child;
  }
}

// Sums of fixed frame steps fall a rounding error short of the exact time.
constexpr double kTimeSlack = 1e-9;

// Apart from None, a wait is met in one of the two passes at most: EndOfFrame in the late one, the
// others in Tick. Child is not met here at all, because Advance resumes the parent when its child
// ends.
bool Satisfied(const RoutineWait& w, bool endOfFrame) {
  switch (w.kind) {
    case Kind::None: return true;
    case Kind::NextFrame: return !endOfFrame && Clock::FrameCount() > w.afterFrame;
    case Kind::Seconds: return !endOfFrame && Clock::Time() + kTimeSlack >= w.until && Clock::FrameCount() > w.afterFrame;
    case Kind::RealSeconds:
      return !endOfFrame && Clock::UnscaledTime() + kTimeSlack >= w.until && Clock::FrameCount() > w.afterFrame;
    case Kind::EndOfFrame: return endOfFrame;
    case Kind::Until: return !endOfFrame && (!w.predicate || w.predicate());
    case Kind::Operation: return !endOfFrame && (!w.operation || w.operation->IsDone());
    case Kind::Child: return false;
  }
  return false;
}

}  // namespace

// Runs the innermost routine of r when its wait is met, and on through finished children
// and newly awaited ones; answers false once r has ended.
bool Routines::Advance(Running& r, bool endOfFrame) {
  Routine::Handle h = r.root;
  while (h.promise().child) h = h.promise().child;
  if (!Satisfied(h.promise().wait, endOfFrame)) return true;
  r.executing = true;
  while (true) {
    auto& p = h.promise();
    p.wait = {};
    h.resume();
    // Tested first: a routine stopped during its own run must not start a child or go on to its
    // parent.
    if (r.stopped) break;
    // A failure in a child ends the whole chain; the parents awaiting it are not resumed and do
    // not see the exception.
    if (p.failure) {
      try {
        std::rethrow_exception(p.failure);
      } catch (const std::exception& ex) {
        Log::Error("Routine " + (r.name.empty() ? std::string() : "\"" + r.name + "\" ") + "failed: " + ex.what());
      } catch (...) {
        Log::Error("Routine failed");
      }
      r.finished = true;
      break;
    }
    if (p.done) {
      Routine::Handle parent = p.parent;
      if (!parent) {
        r.finished = true;
        break;
      }
      // Unlinked before the destroy, or DestroyChain would later follow a dead handle.
      parent.promise().child = {};
      h.destroy();
      h = parent;  // the parent goes on at once
      continue;
    }
    if (p.child) {
      h = p.child;  // a routine it now awaits starts at once
      continue;
    }
    break;
  }
  r.executing = false;
  return !(r.finished || r.stopped);
}

RoutineHandle Routines::Start(Component* owner, Routine routine, std::string_view name) {
  if (!routine.Valid()) return {};
  if (!IsAlive(owner) || !owner->GetObject() || !owner->GetObject()->ActiveInHierarchy()) {
    Log::Warning("StartRoutine: the object is inactive; the routine does not start");
    return {};
  }
  auto r = std::make_unique<Running>();
  r->id = nextId_++;
  r->owner.Reset(owner);
  r->ownerId = owner->InstanceId();
  r->name = std::string(name);
  r->root = routine.Release();
  r->lastFrame = Clock::FrameCount();
  Running* raw = r.get();
  running_.push_back(std::move(r));
  // Copied now, because Cleanup frees the entry if the routine ended without waiting. The handle
  // then names a routine that IsRunning reports as ended.
  uint64_t id = raw->id;
  // The routine runs at once until its first wait. running_ may grow meanwhile.
  Advance(*raw, false);
  Cleanup();
  return RoutineHandle{id};
}

void Routines::Stop(uint64_t id) {
  for (auto& r : running_)
    if (r->id == id) r->stopped = true;
  Cleanup();
}

void Routines::Stop(const Component* owner, std::string_view name) {
  if (!owner) return;
  uint64_t oid = owner->InstanceId();
  for (auto& r : running_)
    if (r->ownerId == oid && r->name == name) r->stopped = true;
  Cleanup();
}

void Routines::StopAll(const Component* owner) {
  if (!owner) return;
  uint64_t oid = owner->InstanceId();
  bool any = false;
  for (auto& r : running_)
    if (r->ownerId == oid) {
      r->stopped = true;
      any = true;
    }
  if (any) Cleanup();
}

// A stopped routine can stay in the list until a later Cleanup, so being listed is not enough.
bool Routines::IsRunning(uint64_t id) const {
  for (auto& r : running_)
    if (r->id == id && !r->stopped && !r->finished) return true;
  return false;
}

size_t Routines::Count() const {
  size_t n = 0;
  for (auto& r : running_)
    if (!r->stopped && !r->finished) ++n;
  return n;
}

void Routines::Cleanup() {
  // Erasing during a walk would shift the indices it uses; the walk calls Cleanup itself at its
  // end.
  if (ticking_) return;
  for (size_t i = 0; i < running_.size();) {
    Running& r = *running_[i];
    if ((r.stopped || r.finished) && !r.executing) {
      DestroyChain(r.root);
      running_.erase(running_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

void Routines::Tick() {
  uint64_t frame = Clock::FrameCount();
  ticking_ = true;
  // Routines started during the walk land beyond n and are left out; Start has already run them to
  // their first wait.
  size_t n = running_.size();
  for (size_t i = 0; i < n && i < running_.size(); ++i) {
    Running* r = running_[i].get();
    if (r->stopped || r->finished || r->executing) continue;
    if (!r->owner) {
      r->stopped = true;
      continue;
    }
    if (r->lastFrame == frame) continue;  // started in this frame already ran
    r->lastFrame = frame;
    Advance(*r, false);
  }
  ticking_ = false;
  Cleanup();
}

// Leaves lastFrame alone, so a routine may run in Tick and again here in the same frame. One whose
// owner is gone is only skipped; the next Tick marks it stopped.
void Routines::TickEndOfFrame() {
  ticking_ = true;
  size_t n = running_.size();
  for (size_t i = 0; i < n && i < running_.size(); ++i) {
    Running* r = running_[i].get();
    if (r->stopped || r->finished || r->executing || !r->owner) continue;
    Advance(*r, true);
  }
  ticking_ = false;
  Cleanup();
}

void Routines::Clear() {
  for (auto& r : running_) DestroyChain(r->root);
  running_.clear();
}

}  // namespace engine
