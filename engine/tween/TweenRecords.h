#pragma once
// The records of the tween store, for TweenSystem's sources (TweenSystem.cpp, TweenValues.cpp,
// TweenLanes.cpp, TweenSequences.cpp, TweenControl.cpp) and the handles (Tween.cpp) only.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace tween_detail {

struct Callback {
  std::function<void()> fn;
  Ref<Object> bound;
  bool Runnable() const { return fn && (!bound.WasSet() || bound.Get() != nullptr); }
};

inline Quat ToQuat(const float* v) { return {v[0], v[1], v[2], v[3]}; }
inline void FromQuat(Quat q, float* v) {
  v[0] = q.x;
  v[1] = q.y;
  v[2] = q.z;
  v[3] = q.w;
}
inline Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }
inline void FromVec3(Vec3 p, float* v) {
  v[0] = p.x;
  v[1] = p.y;
  v[2] = p.z;
}

// A local rotation: punches tell it apart from the other properties they move.
extern const TweenProperty kLocalRotation;

}  // namespace tween_detail

struct TweenSystem::SeqEntry {
  double start = 0;
  uint32_t slot = kNone;  // kNone with no callback: an interval
  uint64_t id = 0;
  tween_detail::Callback callback;
  bool isCallback = false;
  bool fired = false;
};

// What every step reads comes first, so a step over many tweens touches two cache lines of each.
struct alignas(64) TweenSystem::State {
  uint64_t id = 0;  // 0: a free slot
  Object* target = nullptr;
  std::weak_ptr<const Object> alive;
  const TweenProperty* prop = nullptr;
  Kind kind = Kind::Value;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  bool hasTarget : 1 = false;
  bool linked : 1 = false;
  bool dead : 1 = false;
  bool playing : 1 = true;
  bool started : 1 = false;
  bool captured : 1 = false;
  bool complete : 1 = false;
  bool relative : 1 = false;
  bool fromGiven : 1 = false;
  bool realTime : 1 = false;
  bool autoKill : 1 = true;
  bool hasCurve : 1 = false;
  bool inSequence : 1 = false;
  bool world : 1 = false;
  bool hasExtra : 1 = false;  // the cold part (callbacks, curve, path, members) was written
  // A component in a scene of the live world: the world's hooks tell when it is destroyed and end its
  // tweens before its memory goes, so a hot step reads neither its destroyed flag nor the weak pointer.
  bool hookCovered : 1 = false;
  Where where = Where::State;
  uint8_t lane = 0;
  uint8_t callbackMask = 0;  // which callbacks are set, so steps need not look at them
  int loops = 1;  // -1 endless
  int64_t completedLoops = 0;
  float duration = 0;
  float delay = 0;
  float timeScale = 1;
  double position = 0;  // delay and loops included
  // a: start, c: change, worked out at the start (rotations keep quaternions in a and b).
  float a[4] = {0, 0, 0, 0};
  float c[4] = {0, 0, 0, 0};
  // given: the end (or offset) asked for; b: end.
  float given[4] = {0, 0, 0, 0};
  float b[4] = {0, 0, 0, 0};
  uint64_t targetId = 0;
  int64_t seqLoop = 0;
  double seqT = 0;  // a sequence's time within its loop
  float power = 0;
  float elasticity = 1;
  int count = 1;  // hops or vibrato
  uint32_t prevT = kNone, nextT = kNone;
};

// Hot tweens of one property whose targets have no other tween on an overlapping value, in creation
// order: clocks, starts and changes, and targets in arrays of their own, so a step is a pass over the
// clocks and a pass of writes.
struct TweenSystem::Lane {
  // What its tweens share, so the passes have no choice to make per tween.
  const TweenProperty* prop = nullptr;
  Ease ease = kDefaultEase;
  bool yoyo = false;
  bool realTime = false;
  std::vector<uint64_t> ids;
  std::vector<uint32_t> slots;
  std::vector<uint8_t> status;
  // The clocks. The loops done follow from the position: within a lane a tween never stands on the
  // end of a loop.
  std::vector<double> position;
  // In double, as the full step reckons: the passes convert nothing.
  std::vector<double> duration, delay, timeScale;
  std::vector<double> loops;  // INT32_MAX when endless
  std::vector<double> end;    // where the last loop ends
  std::vector<Object*> targets;
  std::vector<float> ac;     // start then change, size floats each, per tween
  std::vector<float> eased;  // what the clock pass found, for the write pass
  size_t cursor = 0;         // the walk's place this frame
  bool marked = false;       // a target was destroyed since the last step
  bool holes = false;        // some tween has left or been marked since the lane was last compacted

  // Where a tween at this position stands.
  int64_t LoopsDone(size_t i) const {
    return static_cast<int64_t>((position[i] - delay[i]) / duration[i]);
  }
  double Next(size_t i, double delta) const { return position[i] + delta * timeScale[i]; }

  size_t Size() const { return ids.size(); }
  size_t Find(uint64_t id) const {
    auto it = std::lower_bound(ids.begin(), ids.end(), id);
    return it != ids.end() && *it == id ? static_cast<size_t>(it - ids.begin()) : Size();
  }
};

struct TweenSystem::Extra {
  tween_detail::Callback cb[Tween::kCallbackCount];
  std::function<float()> get;
  std::function<void(float)> set;
  AnimationCurve curve;
  std::vector<Vec3> waypoints;
  std::vector<Vec3> points;
  std::vector<float> lengths;
  std::vector<SeqEntry> entries;
  double lastStart = 0;
  bool curved = false;
};

// Asked at every step of many tweens: inline wherever the store steps.
inline bool TweenSystem::IsLive(uint32_t slot, uint64_t id) const {
  return id != 0 && slot < states_.size() && states_[slot].id == id && !states_[slot].dead;
}

inline bool TweenSystem::TargetAlive(const State& s) const {
  return !s.hasTarget || (!s.alive.expired() && !s.target->IsDestroyed());
}

inline double TweenSystem::FullPosition(const State& s) const {
  if (s.loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(s.delay) + static_cast<double>(s.duration) * s.loops;
}

}  // namespace engine
