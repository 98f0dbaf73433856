// The handle's operations on a tween, and the ends of every tween of a target.
#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/tween/TweenRecords.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using namespace tween_detail;

// Play, Restart, Complete and Kill ask this first and do nothing on a refusal. The setters do not
// ask, so they also change sequence members.
bool TweenSystem::Editable(uint32_t slot) const {
  const State& s = states_[slot];
  if (s.inSequence) {
    Log::Warning("Tween: a sequence member is played by its sequence");
    return false;
  }
  return true;
}

// Returns how many tweens were handed to Kill; a target with no list gives 0.
int TweenSystem::KillTarget(uint64_t targetId, bool complete) {
  auto it = byTarget_.find(targetId);
  if (it == byTarget_.end()) return 0;
  Enter();
  uint32_t cur = it->second.head, stop = it->second.tail;
  int count = 0;
  // Tweens started by completion callbacks join the tail: the walk stops at the old tail.
  while (cur != kNone) {
    // Read before Kill, so the walk does not depend on what Kill or its callbacks leave in this
    // link.
    uint32_t next = states_[cur].nextT;
    const State& s = states_[cur];
    // Members are passed over here, since Kill would only log a warning and refuse them, and the
    // count would be wrong.
    if (s.id != 0 && !s.dead && !s.inSequence) {
      ++count;
      Kill(cur, complete);
    }
    if (cur == stop) break;
    cur = next;
  }
  Leave();
  return count;
}

// Ends nothing itself. Hot items and lanes step without asking whether the target is alive, so
// each such tween is sent back to a path that does: a cooled item meets TargetAlive in Update, a
// lane entry meets EndQuietly in StepLaneRun.
void TweenSystem::OnTargetMarked(uint64_t targetId) {
  auto it = byTarget_.find(targetId);
  if (it == byTarget_.end()) return;
  for (uint32_t cur = it->second.head; cur != kNone; cur = states_[cur].nextT) {
    State& s = states_[cur];
    if (s.where == Where::Item) {
      Cool(cur);  // the walk's full step ends it
    } else if (s.where == Where::Lane) {
      Lane& lane = lanes_[s.lane];
      size_t i = lane.Find(s.id);
      if (lane.status[i] == kLaneLive) {
        lane.status[i] = kLaneDestroyed;  // its next step ends it
        // marked makes the lane's next run do its final pass even if no tween reached its end;
        // holes makes the wide clock loops look at status at all.
        lane.marked = true;
        lane.holes = true;
      }
    }
  }
}

// Unlike the mark, this removes at once. The loop reads nextT after Remove, so that link must
// outlast the removal until Leave.
void TweenSystem::OnTargetDestroyed(uint64_t targetId) {
  auto it = byTarget_.find(targetId);
  if (it == byTarget_.end()) return;
  Enter();
  for (uint32_t cur = it->second.head; cur != kNone; cur = states_[cur].nextT)
    if (!states_[cur].inSequence) Remove(cur, false);
  Leave();
}

void TweenSystem::SetEase(uint32_t slot, Ease e) {
  // Heat and the lanes work on copies of these fields, and the live position is kept there too.
  // Cooling first brings the position back, and the tween picks up the edit when it is heated
  // again.
  Cool(slot);
  states_[slot].ease = e;
  states_[slot].hasCurve = false;
}

// hasCurve also keeps the tween out of StepPlain and HotEligible, so it takes the full step.
// SetEase clears the flag but leaves the curve stored.
void TweenSystem::SetCurve(uint32_t slot, const AnimationCurve& c) {
  Cool(slot);
  extras_[slot].curve = c;
  states_[slot].hasCurve = true;
  states_[slot].hasExtra = true;
}

void TweenSystem::SetDelay(uint32_t slot, float d) {
  Cool(slot);
  State& s = states_[slot];
  if (s.started) {
    Log::Warning("Tween: the delay of a started tween stays as it was");
    return;
  }
  s.delay = std::max(0.0f, d);
}

void TweenSystem::SetLoops(uint32_t slot, int count, LoopType type) {
  Cool(slot);
  State& s = states_[slot];
  // -3 becomes -1 (endless), 0 becomes 1, 5 stays 5.
  s.loops = count < 0 ? -1 : std::max(1, count);
  s.loopType = type;
}

void TweenSystem::SetRelative(uint32_t slot, bool on) {
  Cool(slot);
  State& s = states_[slot];
  if (s.captured && s.kind != Kind::Path) {
    Log::Warning("Tween: relative must be set before the tween starts");
    return;
  }
  s.relative = on;
}

// A null v plays the tween backwards from its given end; otherwise up to four floats become the
// start, and components past n keep what a held.
void TweenSystem::SetFrom(uint32_t slot, const float* v, int n) {
  Cool(slot);
  State& s = states_[slot];
  if (s.started || s.captured) {
    Log::Warning("Tween: a start value must be given before the tween starts");
    return;
  }
  if (!TargetAlive(s)) return;
  if (s.kind == Kind::Sequence || s.kind == Kind::Path || s.kind == Kind::Punch || s.kind == Kind::RotAdd) {
    Log::Warning("Tween: this kind has no start value to set");
    return;
  }
  if (v == nullptr) {
    // The given end becomes the start, the current value the end; shown at once.
    Capture(slot);
    State& c = states_[slot];
    if (c.kind == Kind::RotFast) {
      // The same arc walked the other way: from the end back to the start.
      for (int i = 0; i < 4; ++i) std::swap(c.a[i], c.b[i]);
      c.c[3] = -c.c[3];
    } else {
      for (int i = 0; i < 4; ++i) {
        // The steps compute a + c * e, so both ends and the sign must change together: a 2, b 10,
        // c 8 become a 10, b 2, c -8, which runs from 10 to 2.
        std::swap(c.a[i], c.b[i]);
        c.c[i] = -c.c[i];
      }
    }
  } else {
    for (int i = 0; i < n && i < 4; ++i) s.a[i] = v[i];
    // Restart reads this flag: with fromHere set, a given start is kept and not captured again.
    s.fromGiven = true;
    Capture(slot);
  }
  ApplyAt(slot, 0, 0, false);
}

// Update multiplies the frame's delta by this, so 0 holds the tween in place; a negative scale
// becomes 0.
void TweenSystem::SetTimeScale(uint32_t slot, float scale) {
  Cool(slot);
  states_[slot].timeScale = std::max(0.0f, scale);
}
void TweenSystem::SetRealTime(uint32_t slot, bool on) {
  Cool(slot);
  states_[slot].realTime = on;
}
void TweenSystem::SetAutoKill(uint32_t slot, bool on) {
  Cool(slot);
  states_[slot].autoKill = on;
}

void TweenSystem::SetTarget(uint32_t slot, const Object* target) {
  Cool(slot);
  State& s = states_[slot];
  if (s.kind != Kind::Sequence) {
    Log::Warning("Tween: only a sequence takes a target of its own");
    return;
  }
  if (!IsAlive(target)) return;
  BindTarget(slot, target);
}

// kind is both the index into cb and the bit in the mask: kind 2 sets bit value 4. An empty fn
// clears the bit. Any set bit keeps the tween on the full step, the one that runs callbacks.
void TweenSystem::SetCallback(uint32_t slot, int kind, const Object* bound, std::function<void()> fn) {
  Cool(slot);
  Callback& cb = extras_[slot].cb[kind];
  states_[slot].hasExtra = true;
  if (fn)
    states_[slot].callbackMask |= static_cast<uint8_t>(1u << kind);
  else
    states_[slot].callbackMask &= static_cast<uint8_t>(~(1u << kind));
  cb.fn = std::move(fn);
  cb.bound.Reset(const_cast<Object*>(bound));
}

void TweenSystem::Play(uint32_t slot, bool on) {
  if (!Editable(slot)) return;
  Cool(slot);
  State& s = states_[slot];
  // A complete tween cannot be resumed; only Restart clears the flag.
  if (on && s.complete) return;
  s.playing = on;
}

void TweenSystem::Restart(uint32_t slot, bool includeDelay, bool fromHere) {
  if (!Editable(slot)) return;
  Cool(slot);
  Enter();
  State& s = states_[slot];
  // Position counts the delay as well: with a delay of 0.5, starting at 0.5 means no time has
  // passed in the first loop.
  s.position = includeDelay ? 0.0 : s.delay;
  s.completedLoops = 0;
  s.complete = false;
  s.playing = true;
  s.started = false;
  if (s.kind == Kind::Sequence) {
    s.seqLoop = 0;
    SeqRewind(slot);
  } else if (s.captured) {
    if (fromHere && !s.fromGiven) {
      // Read anew at the start, so a relative end is worked out again from there.
      s.captured = false;
    } else if (TargetAlive(s)) {
      ApplyAt(slot, 0, 0, false);
    }
  }
  Leave();
}

void TweenSystem::Complete(uint32_t slot, bool withCallbacks) {
  if (!Editable(slot)) return;
  Cool(slot);
  State& s = states_[slot];
  if (s.complete) return;
  if (!TargetAlive(s)) {
    Enter();
    EndQuietly(slot);
    Leave();
    return;
  }
  Enter();
  // Endless: the current loop is the last.
  if (s.loops < 0) {
    // With delay 1, duration 2 and position 6, (6 - 1) / 2 is 2.5, so loop 2 is current and loops
    // becomes 3. The new count stays, so a later Restart is no longer endless. A zero duration
    // skips the division.
    int64_t current = s.started && s.duration > 0
                          ? static_cast<int64_t>(std::floor((s.position - s.delay) / s.duration))
                          : 0;
    s.loops = static_cast<int>(std::max<int64_t>(current, 0) + 1);
  }
  Goto(slot, FullPosition(s), withCallbacks);
  Leave();
}

void TweenSystem::Kill(uint32_t slot, bool complete) {
  if (!Editable(slot)) return;
  // It ends here, so a lane tween need not rejoin the order first.
  Cool(slot, false);
  Enter();
  // Completing runs callbacks and may end the tween, so the slot is removed only if it still holds
  // the same id.
  uint64_t id = states_[slot].id;
  if (complete) Complete(slot, true);
  if (states_[slot].id == id) Remove(slot, TargetAlive(states_[slot]));
  Leave();
}

// Reads flags alone, so a tween waiting out its delay counts as playing.
bool TweenSystem::IsPlaying(uint32_t slot) const {
  const State& s = states_[slot];
  return s.playing && !s.complete;
}

// Leaves the delay out: 2 seconds with 3 loops gives 6.
float TweenSystem::Duration(uint32_t slot, bool includeLoops) const {
  const State& s = states_[slot];
  if (!includeLoops) return s.duration;
  if (s.loops < 0) return kInfiniteDuration;
  return s.duration * static_cast<float>(s.loops);
}

float TweenSystem::Delay(uint32_t slot) const { return states_[slot].delay; }

float TweenSystem::FullDuration(uint32_t slot) const { return static_cast<float>(FullPosition(states_[slot])); }

}  // namespace engine
