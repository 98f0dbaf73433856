// Sequences: tweens, intervals and callbacks on one time line, built before it starts.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/tween/TweenRecords.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using namespace tween_detail;

// Moves a sequence's time line to t. Entries are walked in start order going forward and in
// reverse going back, so members sharing a value are written in a matching order. A callback runs
// in both directions: one at 1.0 fires when time goes from 0.5 to 1.2, and fires again, with its
// mark cleared, when time returns to 0.8.
void TweenSystem::SeqSetTime(uint32_t slot, double t, bool callbacks) {
  uint64_t id = states_[slot].id;
  double prev = states_[slot].seqT;
  states_[slot].seqT = t;
  size_t n = extras_[slot].entries.size();
  bool forward = t >= prev;
  for (size_t k = 0; k < n; ++k) {
    size_t i = forward ? k : n - 1 - k;
    // Looked up afresh on each pass, because a callback or Goto may make tweens and so move the
    // storage of extras_.
    SeqEntry& e = extras_[slot].entries[i];
    if (e.isCallback) {
      bool cross = forward ? (!e.fired && e.start <= t) : (e.fired && t < e.start);
      if (!cross) continue;
      e.fired = forward;
      if (callbacks && e.callback.Runnable()) {
        // The function is moved out while it runs, so it outlives its entry if it ends the
        // sequence. It is put back only if the sequence is still live and the entry holds no other
        // function.
        std::function<void()> fn = std::move(e.callback.fn);
        e.callback.fn = nullptr;
        fn();
        if (IsLive(slot, id)) {
          Callback& again = extras_[slot].entries[i].callback;
          if (!again.fn) again.fn = std::move(fn);
        }
      }
    } else if (e.slot != kNone) {
      if (!IsLive(e.slot, e.id)) continue;
      // Going back, the test uses prev: a member starting at 2 is still rewound when time goes
      // from 3 to 1, with its local time clamped from -1 to 0.
      if (forward ? e.start > t : e.start > prev) continue;
      uint32_t child = e.slot;
      double local = std::max(0.0, t - e.start);
      const State& c = states_[child];
      if (!TargetAlive(c)) continue;
      if (forward && c.complete && local >= FullPosition(c)) continue;
      Goto(child, local, callbacks);
    }
    if (!IsLive(slot, id)) return;
  }
}

// Puts the time line back to its beginning without running callbacks. Going from last to first
// means that, where several members move one value, the earliest member's start is written last
// and stays.
void TweenSystem::SeqRewind(uint32_t slot) {
  states_[slot].seqT = 0;
  size_t n = extras_[slot].entries.size();
  for (size_t k = 0; k < n; ++k) {
    size_t i = n - 1 - k;
    SeqEntry& e = extras_[slot].entries[i];
    if (e.isCallback) {
      e.fired = false;
      continue;
    }
    if (e.slot == kNone || !IsLive(e.slot, e.id)) continue;
    uint32_t child = e.slot;
    State& c = states_[child];
    // Read before the flags are reset, since only a member that had started has a value to put
    // back.
    bool touched = c.started;
    c.position = 0;
    c.completedLoops = 0;
    c.complete = false;
    c.started = false;
    if (c.kind == Kind::Sequence) {
      c.seqLoop = 0;
      SeqRewind(child);
    } else if (touched && c.captured && TargetAlive(c)) {
      ApplyAt(child, 0, 0, false);
    }
  }
}

bool TweenSystem::Buildable(uint32_t seq) const {
  const State& s = states_[seq];
  if (s.kind != Kind::Sequence) {
    Log::Warning("Sequence: members go into a sequence, not into a tween");
    return false;
  }
  // Position is tested too, because a sequence still inside its delay has moved without having
  // started.
  if (s.started || s.position > 0) {
    Log::Warning("Sequence: a sequence is built before it starts");
    return false;
  }
  return true;
}

// Places a fresh tween on the time line. Its length includes delay and loops: a delay of 0.5 and
// two loops of 1 take 2.5. Appending starts at the present end, joining at the start of the last
// addition, and prepending shifts the existing entries by that length.
void TweenSystem::SeqAddTween(uint32_t seq, double position, uint32_t child, uint64_t childId) {
  if (!Buildable(seq)) return;
  if (!IsLive(child, childId)) {
    Log::Warning("Sequence: the tween to add has already ended");
    return;
  }
  State& c = states_[child];
  if (child == seq || c.inSequence || c.started || c.position > 0) {
    Log::Warning("Sequence: only a fresh tween can join a sequence");
    return;
  }
  // An endless member would have an infinite length, and so would the sequence.
  if (c.loops < 0) {
    Log::Warning("Sequence: an endless member plays one loop");
    c.loops = 1;
  }
  // From here the sequence drives the member, so it leaves the top-level count that Alloc raised,
  // and its order item is left for a later clean-up.
  c.inSequence = true;
  c.playing = true;
  orderDirty_ = true;
  --liveTopLevel_;
  double length = FullPosition(c);
  State& s = states_[seq];
  Extra& x = extras_[seq];
  double start;
  if (position == kAppend) {
    start = s.duration;
  } else if (position == kJoin) {
    start = x.lastStart;
  } else if (position == kPrepend) {
    for (auto& e : x.entries) e.start += length;
    s.duration += static_cast<float>(length);
    start = 0;
  } else {
    start = std::max(0.0, position);
  }
  s.duration = std::max(s.duration, static_cast<float>(start + length));
  x.lastStart = start;
  SeqEntry entry;
  entry.start = start;
  entry.slot = child;
  entry.id = childId;
  SeqInsert(seq, position == kPrepend, std::move(entry));
}

// An interval stores no entry. It lengthens the sequence and moves lastStart, so a tween joined
// after an appended interval starts together with that interval.
void TweenSystem::SeqAddInterval(uint32_t seq, double position, float seconds) {
  if (!Buildable(seq)) return;
  State& s = states_[seq];
  Extra& x = extras_[seq];
  seconds = std::max(0.0f, seconds);
  if (position == kAppend) {
    x.lastStart = s.duration;
    s.duration += seconds;
  } else if (position == kPrepend) {
    for (auto& e : x.entries) e.start += seconds;
    s.duration += seconds;
    x.lastStart = 0;
  } else {
    x.lastStart = position;
    s.duration = std::max(s.duration, static_cast<float>(position) + seconds);
  }
}

// A callback has no length: it stretches the sequence only as far as its own start, and prepending
// one shifts nothing.
void TweenSystem::SeqAddCallback(uint32_t seq, double position, std::function<void()> fn, const Object* bound) {
  if (!Buildable(seq)) return;
  State& s = states_[seq];
  Extra& x = extras_[seq];
  SeqEntry entry;
  entry.isCallback = true;
  entry.callback.fn = std::move(fn);
  if (bound) entry.callback.bound.Reset(const_cast<Object*>(bound));
  double start = position == kAppend ? s.duration : (position == kPrepend ? 0.0 : std::max(0.0, position));
  entry.start = start;
  x.lastStart = start;
  s.duration = std::max(s.duration, static_cast<float>(start));
  SeqInsert(seq, position == kPrepend, std::move(entry));
}

void TweenSystem::SeqInsert(uint32_t seq, bool prepend, SeqEntry entry) {
  std::vector<SeqEntry>& entries = extras_[seq].entries;
  // The upper bound puts an entry behind those with an equal start, so starts 0, 1, 1 with another
  // 1 added keep the order of adding. A prepended entry goes ahead of others at 0.
  auto at = prepend ? entries.begin()
                    : std::upper_bound(entries.begin(), entries.end(), entry.start,
                                       [](double v, const SeqEntry& e) { return v < e.start; });
  entries.insert(at, std::move(entry));
}

}  // namespace engine
