// The tween store's values and clock: a tween's start and change read from its target, the value
// written at a point of a loop, and the play head moved with what it crosses.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/Transform.h"
#include "engine/tween/TweenRecords.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using namespace tween_detail;

namespace {

// Height of the hops at eased progress e: a parabola per hop, zero at every landing.
float HopHeight(float e, int hops) {
  // Overshooting eases leave the range 0 to 1, so anything at or past either end gets no height.
  // With 2 hops, e = 0.25 gives x = 0.5, f = 0.5 and the full height 1; e = 0.5 gives f = 0, a
  // landing.
  if (e <= 0 || e >= 1) return 0;
  float x = e * static_cast<float>(hops);
  float f = x - std::floor(x);
  return 4.0f * f * (1.0f - f);
}

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend it in between.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

// Straight pieces per pair of knots on a curved path.
constexpr int kCurveSamples = 16;

}  // namespace

// ---- values ----

void TweenSystem::Capture(uint32_t slot) {
  State* s = &states_[slot];
  s->captured = true;
  Kind kind = s->kind;
  float cur[4] = {0, 0, 0, 0};
  if (kind == Kind::Float) {
    // The getter may run code that makes tweens and so moves the store, hence s is taken again
    // right after it.
    float v = extras_[slot].get();
    s = &states_[slot];
    cur[0] = v;
  } else if (kind != Kind::Sequence) {
    s->prop->read(s->target, cur);
  }
  switch (kind) {
    case Kind::Value:
    case Kind::Float:
    case Kind::RotEuler:
    case Kind::Jump: {
      int n = kind == Kind::Value ? s->prop->size : (kind == Kind::Float ? 1 : 3);
      // With a given start, a already holds it and the value just read is dropped.
      if (!s->fromGiven)
        for (int i = 0; i < n; ++i) s->a[i] = cur[i];
      for (int i = 0; i < n; ++i) {
        // With a = 2 and given = 5, a relative tween gets b = 7 and c = 5, an absolute one b = 5
        // and c = 3.
        s->b[i] = s->relative ? s->a[i] + s->given[i] : s->given[i];
        s->c[i] = s->b[i] - s->a[i];
      }
      break;
    }
    case Kind::RotFast: {
      // A given start lies in a as Euler angles here and as a quaternion after this case, so
      // running the case twice would misread it. Goto guards this with the captured flag.
      Quat qa = s->fromGiven ? Quat::Euler(ToVec3(s->a)) : ToQuat(cur);
      Quat qb = s->relative ? qa * Quat::Euler(ToVec3(s->given)) : Quat::Euler(ToVec3(s->given));
      // The turn as an axis and an angle along the shorter arc, so overshooting eases stay on it.
      Quat d = (Quat::Inverse(qa) * qb).Normalized();
      // d and -d are the same rotation, but w < 0 describes the long way round: w = -0.5 means 240
      // degrees, and its negation gives 120 about the opposite axis.
      if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
      // Rounding can push w slightly past 1, where acos gives NaN; the clamp prevents that.
      float angle = 2.0f * std::acos(Mathf::Clamp(d.w, -1.0f, 1.0f)) * kRad2Deg;
      Vec3 axis = Vec3(d.x, d.y, d.z).Normalized();
      if (axis.SqrLength() == 0) angle = 0;
      FromQuat(qa, s->a);
      FromQuat(qb, s->b);
      FromVec3(axis, s->c);
      s->c[3] = angle;
      break;
    }
    case Kind::RotAdd:
    case Kind::Punch:
      // c takes the given turn or punch as it is, and ApplyAt scales it. All four channels of the
      // start are kept because a rotation needs them.
      for (int i = 0; i < 4; ++i) {
        s->a[i] = cur[i];
        s->c[i] = s->given[i];
      }
      break;
    case Kind::Path: {
      Extra& x = extras_[slot];
      Vec3 origin = ToVec3(cur);
      FromVec3(origin, s->a);
      std::vector<Vec3>& pts = x.points;
      pts.clear();
      pts.push_back(origin);
      // Relative waypoints are each measured from the origin, not from the waypoint before: from x
      // = 1, offsets 1 and 2 give x = 2 and 3.
      for (Vec3 w : x.waypoints) pts.push_back(s->relative ? origin + w : w);
      if (x.curved && pts.size() > 2) {
        std::vector<Vec3> knots = pts;
        pts.clear();
        for (size_t i = 0; i + 1 < knots.size(); ++i) {
          // The first and last knots stand in for the neighbours they lack.
          Vec3 p0 = knots[i == 0 ? 0 : i - 1], p1 = knots[i], p2 = knots[i + 1];
          Vec3 p3 = knots[std::min(i + 2, knots.size() - 1)];
          for (int k = 0; k < kCurveSamples; ++k)
            pts.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / kCurveSamples));
        }
        // The samples of a piece stop at 15/16, so the final knot is added by hand: 3 knots give 2
        // * 16 + 1 = 33 points.
        pts.push_back(knots.back());
      }
      // Running distance from the start, for points 3 and then 4 apart: 0, 3, 7. It does not
      // decrease, which the binary search in ApplyAt relies on.
      x.lengths.assign(pts.size(), 0.0f);
      for (size_t i = 1; i < pts.size(); ++i) x.lengths[i] = x.lengths[i - 1] + Vec3::Distance(pts[i - 1], pts[i]);
      break;
    }
    case Kind::Sequence:
      break;
  }
}

// Moves a tween's start and end on by one loop's change, so that a loop can begin where the last
// one ended. Punch and Path are left as they are.
void TweenSystem::Shift(uint32_t slot) {
  State& s = states_[slot];
  switch (s.kind) {
    case Kind::Value:
    case Kind::Float:
    case Kind::RotEuler:
    case Kind::Jump:
      for (int i = 0; i < 4; ++i) {
        s.a[i] += s.c[i];
        s.b[i] += s.c[i];
      }
      break;
    case Kind::RotFast: {
      // The old end becomes the start. The axis in c is in the start's own frame, and a turn about
      // an axis leaves that axis in place, so the same c also serves from the new start.
      Quat qb = ToQuat(s.b);
      FromQuat(qb, s.a);
      FromQuat((qb * Quat::AngleAxis(s.c[3], ToVec3(s.c))).Normalized(), s.b);
      break;
    }
    case Kind::RotAdd: {
      Quat q0 = ToQuat(s.a), d = Quat::Euler(ToVec3(s.c));
      // A world turn multiplies on the left, a local one on the right; ApplyAt uses the same
      // order, so the shifted start matches the end it wrote.
      FromQuat((s.world ? d * q0 : q0 * d).Normalized(), s.a);
      break;
    }
    case Kind::Sequence: {
      size_t n = extras_[slot].entries.size();
      for (size_t i = 0; i < n; ++i) {
        const SeqEntry& e = extras_[slot].entries[i];
        // A member not yet captured has no start to move; it reads one from its target when it
        // first starts.
        if (!e.isCallback && IsLive(e.slot, e.id) && states_[e.slot].captured) Shift(e.slot);
      }
      break;
    }
    case Kind::Punch:
    case Kind::Path:
      break;
  }
}

void TweenSystem::ApplyAt(uint32_t slot, int64_t loop, double progress, bool callbacks) {
  State& s = states_[slot];
  // Odd yoyo loops mirror the progress before easing, so the way back retraces the same curve:
  // loop 1 at 0.25 is eased at 0.75.
  bool backward = s.loopType == LoopType::Yoyo && (loop & 1) != 0;
  float q = static_cast<float>(backward ? 1.0 - progress : progress);
  float e = s.hasCurve ? extras_[slot].curve.Evaluate(q) : EvaluateEase(s.ease, q);
  // Writes may run user code (setters, value-changed events) that makes tweens: no references
  // into the store are used after them.
  float v[4];
  switch (s.kind) {
    case Kind::Value:
      for (int i = 0; i < 4; ++i) v[i] = s.a[i] + s.c[i] * e;
      s.prop->write(s.target, v);
      break;
    case Kind::RotEuler:
      for (int i = 0; i < 3; ++i) v[i] = s.a[i] + s.c[i] * e;
      s.prop->write(s.target, v);
      break;
    case Kind::Float: {
      float value = s.a[0] + s.c[0] * e;
      extras_[slot].set(value);
      break;
    }
    case Kind::RotFast: {
      // The very end writes the captured end itself rather than a product with rounding in it. A
      // curve that does not end at 1 still gets its own value.
      Quat r = q >= 1 && e == 1 ? ToQuat(s.b) : ToQuat(s.a) * Quat::AngleAxis(s.c[3] * e, ToVec3(s.c));
      FromQuat(r.Normalized(), v);
      s.prop->write(s.target, v);
      break;
    }
    case Kind::RotAdd: {
      // Scaling the angles before making the quaternion keeps whole turns: 720 degrees passes 360
      // at e = 0.5, where a shorter arc would not move at all.
      Quat q0 = ToQuat(s.a), d = Quat::Euler(ToVec3(s.c) * e);
      FromQuat((s.world ? d * q0 : q0 * d).Normalized(), v);
      s.prop->write(s.target, v);
      break;
    }
    case Kind::Jump: {
      for (int i = 0; i < 3; ++i) v[i] = s.a[i] + s.c[i] * e;
      v[1] += s.power * HopHeight(e, s.count);
      s.prop->write(s.target, v);
      break;
    }
    case Kind::Punch: {
      // A sine of count full swings that fades linearly to nothing. With count 2, e = 0.125 gives
      // a swing of 1 and k = 0.875; e = 0.375 swings the other way, scaled by elasticity and by
      // 0.625.
      float swing = std::sin(2.0f * kPi * static_cast<float>(s.count) * e);
      if (swing < 0) swing *= s.elasticity;
      float k = swing * (1.0f - Mathf::Clamp01(e));
      Vec3 offset = ToVec3(s.c) * k;
      if (s.prop == &kLocalRotation) {
        FromQuat((ToQuat(s.a) * Quat::Euler(offset)).Normalized(), v);
      } else {
        FromVec3(ToVec3(s.a) + offset, v);
      }
      s.prop->write(s.target, v);
      break;
    }
    case Kind::Path: {
      const Extra& x = extras_[slot];
      const std::vector<float>& L = x.lengths;
      // Without points lengths is empty too, and back() below needs an element.
      if (x.points.empty()) break;
      float d = Mathf::Clamp01(e) * L.back();
      // Searching by distance gives even speed whatever the spacing of the points. With lengths 0,
      // 3, 7 and d = 5, i is 2 and t is 2 / 4. As d is at least lengths[0] = 0, i is at least 1.
      size_t i = static_cast<size_t>(std::upper_bound(L.begin(), L.end(), d) - L.begin());
      Vec3 p;
      if (i >= L.size()) {
        p = x.points.back();
      } else {
        float seg = L[i] - L[i - 1];
        float t = seg > 0 ? (d - L[i - 1]) / seg : 1.0f;
        p = Vec3::LerpUnclamped(x.points[i - 1], x.points[i], t);
      }
      FromVec3(p, v);
      s.prop->write(s.target, v);
      break;
    }
    case Kind::Sequence: {
      if (loop != s.seqLoop) {
        // A new pass: restart and incremental passes begin again from the members' starts.
        if (s.loopType != LoopType::Yoyo && loop > s.seqLoop) {
          if (s.loopType == LoopType::Incremental) Shift(slot);
          SeqRewind(slot);
        }
        states_[slot].seqLoop = loop;
      }
      // The ease bends the clock of the whole sequence: with a duration of 4, e = 0.25 sets it to
      // 1.
      SeqSetTime(slot, static_cast<double>(e) * states_[slot].duration, callbacks);
      break;
    }
  }
}

// ---- time ----

void TweenSystem::Goto(uint32_t slot, double position, bool callbacks) {
  State* s = &states_[slot];
  // A callback can end this tween, so the id is kept to tell whether the slot still holds it.
  const uint64_t id = s->id;
  double full = FullPosition(*s);
  position = std::clamp(position, 0.0, full);
  double prev = s->position;
  s->position = position;
  bool forward = position >= prev;
  if (position < s->delay) {
    if (!forward && s->started) {
      // Rewound into its delay (inside a sequence): back to the start value.
      s->completedLoops = 0;
      s->complete = false;
      if (s->captured) ApplyAt(slot, 0, 0, false);
      states_[slot].started = false;
    }
    return;
  }
  if (!s->started) {
    // Set before the start callback, so that a Goto made from inside it does not start the tween
    // again. Rewinding into the delay clears started but not captured, so a second start keeps the
    // first start value.
    s->started = true;
    if (!s->captured) Capture(slot);
    if (!Fire(slot, Tween::kStart, callbacks)) return;
    s = &states_[slot];
  }
  double t = position - s->delay;
  double dur = s->duration;
  int64_t loops = s->loops;
  int64_t loopIdx;
  double local;
  // Endless loops shorter than a millisecond pass one loop a step rather than thousands.
  if (dur <= 0 || (loops < 0 && dur < 1e-3)) {
    dur = 0;
    loopIdx = loops < 0 ? s->completedLoops + 1 : loops;
    local = 1;
  } else {
    // t >= 0 here, so truncation is the floor; the fraction of one quotient stays in [0, 1).
    double loopsDone = t / dur;
    // With delay 1, duration 2 and position 6, t is 5 and loopsDone 2.5: loop 2 at 0.5. With only
    // 2 loops it becomes the end of the last one.
    loopIdx = static_cast<int64_t>(loopsDone);
    local = loopsDone - static_cast<double>(loopIdx);
    if (loops >= 0 && loopIdx >= loops) {
      loopIdx = loops;
      local = 1;
    }
  }
  if (forward) {
    // Every loop crossed is first written at its end and reports its step, even when one call
    // jumps over several.
    while (s->completedLoops < loopIdx) {
      int64_t k = s->completedLoops;
      bool last = loops >= 0 && k + 1 >= loops;
      ApplyAt(slot, k, 1.0, callbacks);
      if (!IsLive(slot, id)) return;
      s = &states_[slot];
      // Counted before the callbacks run, so a nested Goto does not end the same loop again.
      s->completedLoops = k + 1;
      if (last) {
        if (!Fire(slot, Tween::kUpdate, callbacks)) return;
        if (!Fire(slot, Tween::kStepComplete, callbacks)) return;
        Finish(slot, callbacks);
        return;
      }
      if (!Fire(slot, Tween::kStepComplete, callbacks)) return;
      s = &states_[slot];
      if (s->loopType == LoopType::Incremental) Shift(slot);
      if (dur <= 0) break;
    }
  } else if (loopIdx < s->completedLoops) {
    // Going back fires no step callbacks; the lower count lets these loops end again on the way
    // forward.
    s->completedLoops = loopIdx;
    s->complete = false;
  }
  if (loops >= 0 && loopIdx >= loops) loopIdx = loops - 1;  // rewinding from the very end
  ApplyAt(slot, loopIdx, local, callbacks);
  if (!IsLive(slot, id)) return;
  if (states_[slot].callbackMask & (1u << Tween::kUpdate)) Fire(slot, Tween::kUpdate, callbacks);
}

void TweenSystem::Finish(uint32_t slot, bool callbacks) {
  states_[slot].complete = true;
  // A sequence's member is neither removed nor stopped at its end, since the sequence may run it
  // again.
  if (states_[slot].inSequence) {
    Fire(slot, Tween::kComplete, callbacks);
    return;
  }
  if (!Fire(slot, Tween::kComplete, callbacks)) return;
  State& s = states_[slot];
  if (!s.complete) return;  // restarted by its own callback
  if (s.autoKill)
    Remove(slot, callbacks);
  else
    s.playing = false;
}

void TweenSystem::Remove(uint32_t slot, bool callbacks) {
  // Makes a second call harmless, also one from the kill callback: the slot is queued once and the
  // count lowered once.
  if (states_[slot].id == 0 || states_[slot].dead) return;
  Cool(slot, false);
  State& s = states_[slot];
  s.dead = true;
  s.playing = false;
  orderDirty_ = true;
  if (!s.inSequence) --liveTopLevel_;
  // The slot is only queued here, so callers still on the stack can read its id and dead flag.
  pendingFree_.push_back(slot);
  if (s.kind == Kind::Sequence) {
    size_t n = extras_[slot].entries.size();
    for (size_t i = 0; i < n; ++i) {
      const SeqEntry& e = extras_[slot].entries[i];
      if (!e.isCallback && IsLive(e.slot, e.id)) Remove(e.slot, false);
    }
  }
  // Runs last, when the tween and its members are already marked dead. Members are removed without
  // kill callbacks of their own.
  Fire(slot, Tween::kKill, callbacks);
}

void TweenSystem::EndQuietly(uint32_t slot) { Remove(slot, false); }

// Runs a callback if allowed and reports whether the tween is still alive; callers must stop on
// false. The answer holds with callbacks off too.
bool TweenSystem::Fire(uint32_t slot, int kind, bool callbacks) {
  uint64_t id = states_[slot].id;
  if (callbacks && (states_[slot].callbackMask & (1u << kind)) && extras_[slot].cb[kind].Runnable() &&
      TargetAlive(states_[slot])) {
    // Moved out while it runs: the callback may replace itself or end its tween.
    std::function<void()> fn = std::move(extras_[slot].cb[kind].fn);
    // A moved-from function has no defined content; clearing it lets the test below see whether
    // the callback set a new one.
    extras_[slot].cb[kind].fn = nullptr;
    fn();
    if (states_[slot].id == id && !extras_[slot].cb[kind].fn) extras_[slot].cb[kind].fn = std::move(fn);
  }
  return states_[slot].id == id && !states_[slot].dead;
}

}  // namespace engine
