#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace engine {

namespace {

uint64_t NextTweenId() {
  static uint64_t next = 0;
  return ++next;
}

struct Callback {
  std::function<void()> fn;
  Ref<Object> bound;
  bool Runnable() const { return fn && (!bound.WasSet() || bound.Get() != nullptr); }
};

Quat ToQuat(const float* v) { return {v[0], v[1], v[2], v[3]}; }
void FromQuat(Quat q, float* v) {
  v[0] = q.x;
  v[1] = q.y;
  v[2] = q.z;
  v[3] = q.w;
}
Vec3 ToVec3(const float* v) { return {v[0], v[1], v[2]}; }
void FromVec3(Vec3 p, float* v) {
  v[0] = p.x;
  v[1] = p.y;
  v[2] = p.z;
}

Transform* AsTransform(Object* o) { return static_cast<Transform*>(o); }

void ReadLocalRotation(Object* o, float* v) { FromQuat(AsTransform(o)->LocalRotation(), v); }
void WriteLocalRotation(Object* o, const float* v) { AsTransform(o)->SetLocalRotation(ToQuat(v)); }
void ReadWorldRotation(Object* o, float* v) { FromQuat(AsTransform(o)->Rotation(), v); }
void WriteWorldRotation(Object* o, const float* v) { AsTransform(o)->SetRotation(ToQuat(v)); }
void ReadLocalEuler(Object* o, float* v) { FromVec3(AsTransform(o)->LocalEulerAngles(), v); }
void WriteLocalEuler(Object* o, const float* v) { AsTransform(o)->SetLocalEulerAngles(ToVec3(v)); }
void ReadWorldEuler(Object* o, float* v) { FromVec3(AsTransform(o)->EulerAngles(), v); }
void WriteWorldEuler(Object* o, const float* v) { AsTransform(o)->SetEulerAngles(ToVec3(v)); }
void ReadPosition(Object* o, float* v) { FromVec3(AsTransform(o)->Position(), v); }
[[gnu::always_inline]] inline void WritePosition(Object* o, const float* v) { AsTransform(o)->SetPosition(ToVec3(v)); }
void ReadLocalPosition(Object* o, float* v) { FromVec3(AsTransform(o)->LocalPosition(), v); }
[[gnu::always_inline]] inline void WriteLocalPosition(Object* o, const float* v) {
  AsTransform(o)->SetLocalPosition(ToVec3(v));
}
void ReadLocalScale(Object* o, float* v) { FromVec3(AsTransform(o)->LocalScale(), v); }
[[gnu::always_inline]] inline void WriteLocalScale(Object* o, const float* v) {
  AsTransform(o)->SetLocalScale(ToVec3(v));
}

constexpr TweenProperty kLocalRotation{4, ReadLocalRotation, WriteLocalRotation, kChannelRotation};
constexpr TweenProperty kWorldRotation{4, ReadWorldRotation, WriteWorldRotation, kChannelRotation};
constexpr TweenProperty kLocalEuler{3, ReadLocalEuler, WriteLocalEuler, kChannelRotation};
constexpr TweenProperty kWorldEuler{3, ReadWorldEuler, WriteWorldEuler, kChannelRotation};

}  // namespace

bool TransformUnderParent(const Object* o) { return static_cast<const Transform*>(o)->HasParent(); }

const TweenProperty kPositionProperty{3, ReadPosition, WritePosition, kChannelPosition,
                                      WriteRun<3, WritePosition, TransformUnderParent>, true};
const TweenProperty kLocalPositionProperty{3, ReadLocalPosition, WriteLocalPosition, kChannelPosition,
                                           WriteRun<3, WriteLocalPosition>};
const TweenProperty kLocalScaleProperty{3, ReadLocalScale, WriteLocalScale, kChannelScale,
                                        WriteRun<3, WriteLocalScale>};

namespace {

// Height of the hops at eased progress e: a parabola per hop, zero at every landing.
float HopHeight(float e, int hops) {
  if (e <= 0 || e >= 1) return 0;
  float x = e * static_cast<float>(hops);
  float f = x - std::floor(x);
  return 4.0f * f * (1.0f - f);
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

constexpr int kCurveSamples = 16;

}  // namespace

struct TweenSystem::SeqEntry {
  double start = 0;
  uint32_t slot = kNone;  // kNone with no callback: an interval
  uint64_t id = 0;
  Callback callback;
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
  Callback cb[Tween::kCallbackCount];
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

TweenSystem::TweenSystem() {
  states_.reserve(64);
  extras_.reserve(64);
  order_.reserve(64);
}

namespace {
// The last engine asked and its store: every handle call looks the store up.
Runtime* g_cachedEngine = nullptr;
TweenSystem* g_cachedSystem = nullptr;
}  // namespace

TweenSystem::~TweenSystem() {
  if (g_cachedSystem == this) {
    g_cachedEngine = nullptr;
    g_cachedSystem = nullptr;
  }
}

TweenSystem* TweenSystem::Find() {
  if (!Runtime::HasCurrent()) return nullptr;
  Runtime* e = &Runtime::Current();
  if (e == g_cachedEngine) return g_cachedSystem;
  TweenSystem* sys = e->FindService<TweenSystem>();
  if (sys) {
    g_cachedEngine = e;
    g_cachedSystem = sys;
  }
  return sys;
}

TweenSystem& TweenSystem::Get() {
  if (TweenSystem* sys = Find()) return *sys;
  return Runtime::Current().Service<TweenSystem>();
}

// ---- slots ----

uint32_t TweenSystem::Alloc(Kind kind, const Object* target, float duration) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(states_.size());
    states_.emplace_back();
    extras_.emplace_back();
  }
  State& s = states_[slot];
  s = State{};
  s.id = NextTweenId();
  s.kind = kind;
  s.duration = std::max(0.0f, duration);
  if (target) BindTarget(slot, target);
  OrderItem item;
  item.id = s.id;
  item.slot = slot;
  order_.push_back(item);
  ++liveTopLevel_;
  return slot;
}

Tween TweenSystem::Handle(uint32_t slot) const { return Tween(slot, states_[slot].id); }

void TweenSystem::BindTarget(uint32_t slot, const Object* target) {
  State& s = states_[slot];
  if (s.linked) Unlink(slot);
  s.target = const_cast<Object*>(target);
  s.alive = target->weak_from_this();
  s.targetId = target->InstanceId();
  s.hasTarget = true;
  auto* c = dynamic_cast<const Component*>(target);
  s.hookCovered = c && c->GetObject() && c->GetObject()->GetScene() && !c->GetObject()->IsTemplatePart();
  Link(slot);
}

bool TweenSystem::IsLive(uint32_t slot, uint64_t id) const {
  return id != 0 && slot < states_.size() && states_[slot].id == id && !states_[slot].dead;
}

bool TweenSystem::TargetAlive(const State& s) const {
  return !s.hasTarget || (!s.alive.expired() && !s.target->IsDestroyed());
}

void TweenSystem::Link(uint32_t slot) {
  State& s = states_[slot];
  TargetList& l = byTarget_[s.targetId];
  s.prevT = l.tail;
  s.nextT = kNone;
  if (l.tail != kNone)
    states_[l.tail].nextT = slot;
  else
    l.head = slot;
  l.tail = slot;
  s.linked = true;
}

void TweenSystem::Unlink(uint32_t slot) {
  State& s = states_[slot];
  auto it = byTarget_.find(s.targetId);
  if (it != byTarget_.end()) {
    TargetList& l = it->second;
    if (s.prevT != kNone)
      states_[s.prevT].nextT = s.nextT;
    else
      l.head = s.nextT;
    if (s.nextT != kNone)
      states_[s.nextT].prevT = s.prevT;
    else
      l.tail = s.prevT;
  }
  s.prevT = s.nextT = kNone;
  s.linked = false;
}

void TweenSystem::FreeSlot(uint32_t slot) {
  State& s = states_[slot];
  if (s.linked) Unlink(slot);
  // Made and ended between two steps: its place in the order can go at once.
  if (!order_.empty() && order_.back().slot == slot && order_.back().id == s.id) order_.pop_back();
  s.id = 0;
  s.target = nullptr;
  s.alive.reset();
  if (s.hasExtra) {
    Extra& x = extras_[slot];
    for (auto& cb : x.cb) {
      cb.fn = nullptr;
      cb.bound.Reset();
    }
    x.get = nullptr;
    x.set = nullptr;
    x.curve.keys.clear();
    x.waypoints.clear();
    x.points.clear();
    x.lengths.clear();
    x.entries.clear();
  }
  free_.push_back(slot);
}

void TweenSystem::Leave() {
  if (--depth_ > 0) return;
  // Freeing runs destructors of user callbacks, which may call back in.
  ++depth_;
  while (!pendingFree_.empty()) {
    uint32_t slot = pendingFree_.back();
    pendingFree_.pop_back();
    FreeSlot(slot);
  }
  // The target index is only a lookup aid: drop lists left empty once they outnumber the slots
  // (never in steady use on the same targets).
  if (byTarget_.size() > 64 + 2 * states_.size()) {
    for (auto it = byTarget_.begin(); it != byTarget_.end();)
      it = it->second.head == kNone ? byTarget_.erase(it) : std::next(it);
  }
  --depth_;
}

// ---- making tweens ----

Tween TweenSystem::MakeValue(Object* target, const TweenProperty* property, const float* to, float duration) {
  if (!IsAlive(target)) {
    Log::Warning("Tween: the target is missing; nothing is tweened");
    return {};
  }
  uint32_t slot = Alloc(Kind::Value, target, duration);
  State& s = states_[slot];
  s.prop = property;
  for (int i = 0; i < property->size; ++i) s.given[i] = to[i];
  return Handle(slot);
}

Tween TweenSystem::MakeRotation(Transform* t, bool world, Vec3 euler, float duration, RotateMode mode) {
  if (!IsAlive(t)) {
    Log::Warning("Tween: the transform to rotate is missing");
    return {};
  }
  Kind kind = mode == RotateMode::Fast ? Kind::RotFast : (mode == RotateMode::Add ? Kind::RotAdd : Kind::RotEuler);
  uint32_t slot = Alloc(kind, t, duration);
  State& s = states_[slot];
  s.world = world;
  if (kind == Kind::RotEuler)
    s.prop = world ? &kWorldEuler : &kLocalEuler;
  else
    s.prop = world ? &kWorldRotation : &kLocalRotation;
  FromVec3(euler, s.given);
  return Handle(slot);
}

Tween TweenSystem::MakeJump(Transform* t, bool world, Vec3 to, float power, int hops, float duration) {
  if (!IsAlive(t)) {
    Log::Warning("Tween: the transform to jump is missing");
    return {};
  }
  uint32_t slot = Alloc(Kind::Jump, t, duration);
  State& s = states_[slot];
  s.prop = world ? &kPositionProperty : &kLocalPositionProperty;
  FromVec3(to, s.given);
  s.power = power;
  s.count = std::max(1, hops);
  return Handle(slot);
}

Tween TweenSystem::MakePunch(Transform* t, int what, Vec3 punch, float duration, int vibrato, float elasticity) {
  if (!IsAlive(t)) {
    Log::Warning("Tween: the transform to punch is missing");
    return {};
  }
  uint32_t slot = Alloc(Kind::Punch, t, duration);
  State& s = states_[slot];
  s.prop = what == 0 ? &kLocalPositionProperty : (what == 1 ? &kLocalRotation : &kLocalScaleProperty);
  FromVec3(punch, s.given);
  s.count = std::max(1, vibrato);
  s.elasticity = Mathf::Clamp01(elasticity);
  return Handle(slot);
}

Tween TweenSystem::MakeFloat(const Object* owner, std::function<float()> get, std::function<void(float)> set,
                             float to, float duration) {
  if (!IsAlive(owner) || !get || !set) {
    Log::Warning("Tween: a float tween needs a live owner, a getter and a setter");
    return {};
  }
  uint32_t slot = Alloc(Kind::Float, owner, duration);
  states_[slot].given[0] = to;
  states_[slot].hasExtra = true;
  extras_[slot].get = std::move(get);
  extras_[slot].set = std::move(set);
  return Handle(slot);
}

Tween TweenSystem::MakePath(Transform* t, bool local, const std::vector<Vec3>& waypoints, bool relative, bool curved,
                            float duration) {
  if (!IsAlive(t)) {
    Log::Warning("Tween: the transform to move along a path is missing");
    return {};
  }
  uint32_t slot = Alloc(Kind::Path, t, duration);
  State& s = states_[slot];
  s.prop = local ? &kLocalPositionProperty : &kPositionProperty;
  s.relative = relative;
  s.hasExtra = true;
  extras_[slot].waypoints = waypoints;
  extras_[slot].curved = curved;
  return Handle(slot);
}

Sequence TweenSystem::MakeSequence() {
  uint32_t slot = Alloc(Kind::Sequence, nullptr, 0);
  states_[slot].ease = Ease::Linear;
  states_[slot].hasExtra = true;
  return Sequence(slot, states_[slot].id);
}

// ---- values ----

void TweenSystem::Capture(uint32_t slot) {
  State* s = &states_[slot];
  s->captured = true;
  Kind kind = s->kind;
  float cur[4] = {0, 0, 0, 0};
  if (kind == Kind::Float) {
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
      if (!s->fromGiven)
        for (int i = 0; i < n; ++i) s->a[i] = cur[i];
      for (int i = 0; i < n; ++i) {
        s->b[i] = s->relative ? s->a[i] + s->given[i] : s->given[i];
        s->c[i] = s->b[i] - s->a[i];
      }
      break;
    }
    case Kind::RotFast: {
      Quat qa = s->fromGiven ? Quat::Euler(ToVec3(s->a)) : ToQuat(cur);
      Quat qb = s->relative ? qa * Quat::Euler(ToVec3(s->given)) : Quat::Euler(ToVec3(s->given));
      // The turn as an axis and an angle along the shorter arc, so overshooting eases stay on it.
      Quat d = (Quat::Inverse(qa) * qb).Normalized();
      if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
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
      for (Vec3 w : x.waypoints) pts.push_back(s->relative ? origin + w : w);
      if (x.curved && pts.size() > 2) {
        std::vector<Vec3> knots = pts;
        pts.clear();
        for (size_t i = 0; i + 1 < knots.size(); ++i) {
          Vec3 p0 = knots[i == 0 ? 0 : i - 1], p1 = knots[i], p2 = knots[i + 1];
          Vec3 p3 = knots[std::min(i + 2, knots.size() - 1)];
          for (int k = 0; k < kCurveSamples; ++k)
            pts.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / kCurveSamples));
        }
        pts.push_back(knots.back());
      }
      x.lengths.assign(pts.size(), 0.0f);
      for (size_t i = 1; i < pts.size(); ++i) x.lengths[i] = x.lengths[i - 1] + Vec3::Distance(pts[i - 1], pts[i]);
      break;
    }
    case Kind::Sequence:
      break;
  }
}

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
      Quat qb = ToQuat(s.b);
      FromQuat(qb, s.a);
      FromQuat((qb * Quat::AngleAxis(s.c[3], ToVec3(s.c))).Normalized(), s.b);
      break;
    }
    case Kind::RotAdd: {
      Quat q0 = ToQuat(s.a), d = Quat::Euler(ToVec3(s.c));
      FromQuat((s.world ? d * q0 : q0 * d).Normalized(), s.a);
      break;
    }
    case Kind::Sequence: {
      size_t n = extras_[slot].entries.size();
      for (size_t i = 0; i < n; ++i) {
        const SeqEntry& e = extras_[slot].entries[i];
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
      Quat r = q >= 1 && e == 1 ? ToQuat(s.b) : ToQuat(s.a) * Quat::AngleAxis(s.c[3] * e, ToVec3(s.c));
      FromQuat(r.Normalized(), v);
      s.prop->write(s.target, v);
      break;
    }
    case Kind::RotAdd: {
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
      if (x.points.empty()) break;
      float d = Mathf::Clamp01(e) * L.back();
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
      SeqSetTime(slot, static_cast<double>(e) * states_[slot].duration, callbacks);
      break;
    }
  }
}

// ---- time ----

double TweenSystem::FullPosition(const State& s) const {
  if (s.loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(s.delay) + static_cast<double>(s.duration) * s.loops;
}

void TweenSystem::Goto(uint32_t slot, double position, bool callbacks) {
  State* s = &states_[slot];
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
    loopIdx = static_cast<int64_t>(loopsDone);
    local = loopsDone - static_cast<double>(loopIdx);
    if (loops >= 0 && loopIdx >= loops) {
      loopIdx = loops;
      local = 1;
    }
  }
  if (forward) {
    while (s->completedLoops < loopIdx) {
      int64_t k = s->completedLoops;
      bool last = loops >= 0 && k + 1 >= loops;
      ApplyAt(slot, k, 1.0, callbacks);
      if (!IsLive(slot, id)) return;
      s = &states_[slot];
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
  if (states_[slot].id == 0 || states_[slot].dead) return;
  Cool(slot, false);
  State& s = states_[slot];
  s.dead = true;
  s.playing = false;
  orderDirty_ = true;
  if (!s.inSequence) --liveTopLevel_;
  pendingFree_.push_back(slot);
  if (s.kind == Kind::Sequence) {
    size_t n = extras_[slot].entries.size();
    for (size_t i = 0; i < n; ++i) {
      const SeqEntry& e = extras_[slot].entries[i];
      if (!e.isCallback && IsLive(e.slot, e.id)) Remove(e.slot, false);
    }
  }
  Fire(slot, Tween::kKill, callbacks);
}

void TweenSystem::EndQuietly(uint32_t slot) { Remove(slot, false); }

bool TweenSystem::Fire(uint32_t slot, int kind, bool callbacks) {
  uint64_t id = states_[slot].id;
  if (callbacks && (states_[slot].callbackMask & (1u << kind)) && extras_[slot].cb[kind].Runnable() &&
      TargetAlive(states_[slot])) {
    // Moved out while it runs: the callback may replace itself or end its tween.
    std::function<void()> fn = std::move(extras_[slot].cb[kind].fn);
    extras_[slot].cb[kind].fn = nullptr;
    fn();
    if (states_[slot].id == id && !extras_[slot].cb[kind].fn) extras_[slot].cb[kind].fn = std::move(fn);
  }
  return states_[slot].id == id && !states_[slot].dead;
}

inline bool TweenSystem::StepPlain(State& s, double position) {
  if (s.kind != Kind::Value || s.callbackMask != 0 || s.hasCurve || !s.started || !s.captured ||
      s.loopType == LoopType::Incremental)
    return false;
  double dur = s.duration;
  double t = position - s.delay;
  if (dur < 1e-3 || t < 0) return false;
  double loopsDone = t / dur;
  auto loopIdx = static_cast<int64_t>(loopsDone);
  // Crossing a loop's end or the last one: the full step, which writes the end and runs its callbacks.
  if (loopIdx != s.completedLoops || (s.loops >= 0 && loopIdx >= s.loops)) return false;
  double local = loopsDone - static_cast<double>(loopIdx);
  s.position = position;
  bool backward = s.loopType == LoopType::Yoyo && (loopIdx & 1) != 0;
  float q = static_cast<float>(backward ? 1.0 - local : local);
  // The default ease and the linear one written out: the table's own formulas, ends included.
  float e = s.ease == Ease::OutQuad  ? 1.0f - (1.0f - q) * (1.0f - q)
            : s.ease == Ease::Linear ? q
                                     : EvaluateEase(s.ease, q);
  float v[4] = {s.a[0] + s.c[0] * e, s.a[1] + s.c[1] * e, s.a[2] + s.c[2] * e, s.a[3] + s.c[3] * e};
  s.prop->write(s.target, v);
  return true;
}

// ---- hot tweens ----

namespace {

// The default ease and the linear one written out: the table's own formulas, ends included.
inline float EaseFast(Ease ease, float q) {
  return ease == Ease::OutQuad ? 1.0f - (1.0f - q) * (1.0f - q) : ease == Ease::Linear ? q : EvaluateEase(ease, q);
}

// Progress within loop k, the yoyo's way back chosen by a mask: the direction changes from tween to
// tween, and a branch on it is a guess that fails half the time.
inline float Progress(bool yoyo, int64_t k, double local) {
  const uint64_t back = 0 - static_cast<uint64_t>(yoyo & static_cast<bool>(k & 1));
  const uint64_t bits = (std::bit_cast<uint64_t>(1.0 - local) & back) | (std::bit_cast<uint64_t>(local) & ~back);
  return static_cast<float>(std::bit_cast<double>(bits));
}

inline float EasedAt(Ease ease, bool yoyo, int64_t k, double local) { return EaseFast(ease, Progress(yoyo, k, local)); }

}  // namespace

bool TweenSystem::HotEligible(const State& s) const {
  return s.kind == Kind::Value && s.callbackMask == 0 && !s.hasCurve && s.started && s.captured && !s.complete &&
         s.playing && !s.dead && !s.inSequence && s.loopType != LoopType::Incremental && s.duration >= 1e-3f &&
         s.hookCovered && s.prop->writeRun != nullptr;
}

// Lanes step in creation order with the walk, but one lane after another between two of its items:
// a value may have one lane tween, and a world placement may join one only on a root.
bool TweenSystem::LaneEligible(uint32_t slot) const {
  const State& s = states_[slot];
  if (s.prop->world && static_cast<const Transform*>(s.target)->HasParent()) return false;
  auto it = byTarget_.find(s.targetId);
  if (it == byTarget_.end()) return true;
  for (uint32_t cur = it->second.head; cur != kNone; cur = states_[cur].nextT) {
    if (cur == slot) continue;
    const State& o = states_[cur];
    if (o.id == 0 || o.dead) continue;
    if (!o.prop || o.prop->channel == kChannelAny || s.prop->channel == kChannelAny ||
        o.prop->channel == s.prop->channel)
      return false;
  }
  return true;
}

void TweenSystem::Heat(size_t index) {
  OrderItem& it = order_[index];
  State& s = states_[it.slot];
  it.mode = kItemHot;
  it.realTime = s.realTime;
  it.yoyo = s.loopType == LoopType::Yoyo;
  it.ease = s.ease;
  it.target = s.target;
  it.write = s.prop->write;
  it.position = s.position;
  it.completedLoops = s.completedLoops;
  it.loops = s.loops;
  it.duration = s.duration;
  it.delay = s.delay;
  it.timeScale = s.timeScale;
  for (int i = 0; i < 4; ++i) {
    it.a[i] = s.a[i];
    it.c[i] = s.c[i];
  }
  s.where = Where::Item;
  if (LaneEligible(it.slot)) laneCandidates_.push_back({it.slot, it.id});
}

size_t TweenSystem::FindItem(uint64_t id) const {
  auto it = std::lower_bound(order_.begin(), order_.end(), id,
                             [](const OrderItem& o, uint64_t key) { return o.id < key; });
  // A tween that left for a lane this frame may still have its old item in front of the new one.
  while (it != order_.end() && it->id == id && it->mode == kItemGone) ++it;
  return it != order_.end() && it->id == id ? static_cast<size_t>(it - order_.begin()) : order_.size();
}

void TweenSystem::InsertOrdered(uint32_t slot, bool stepped) {
  uint64_t id = states_[slot].id;
  auto at = std::lower_bound(order_.begin(), order_.end(), id,
                             [](const OrderItem& o, uint64_t key) { return o.id < key; });
  OrderItem item;
  item.id = id;
  item.slot = slot;
  order_.insert(at, item);
  if (walking_) {
    // One that stepped in its lane this frame lands behind the walk's place; one that did not lands
    // ahead of it, and the walk steps it there.
    if (stepped) ++walkAt_;
    ++walkEnd_;
  }
}

void TweenSystem::Cool(uint32_t slot, bool rejoin) {
  State& s = states_[slot];
  if (s.where == Where::State) return;
  if (s.where == Where::Item) {
    size_t i = FindItem(s.id);
    const OrderItem& it = order_[i];
    s.position = it.position;
    s.completedLoops = it.completedLoops;
    order_[i].mode = kItemCold;
  } else {
    Lane& lane = lanes_[s.lane];
    size_t i = lane.Find(s.id);
    s.position = lane.position[i];
    s.completedLoops = lane.LoopsDone(i);
    lane.status[i] = kLaneGone;
    lane.holes = true;
    lanesDirty_ = true;
    s.where = Where::State;
    if (rejoin) InsertOrdered(slot, walking_ && i < lane.cursor);
  }
  s.where = Where::State;
}

TweenSystem::Lane& TweenSystem::LaneFor(const TweenProperty* prop, Ease ease, bool yoyo, bool realTime) {
  for (Lane& l : lanes_)
    if (l.prop == prop && l.ease == ease && l.yoyo == yoyo && l.realTime == realTime) return l;
  Lane& l = lanes_.emplace_back();
  l.prop = prop;
  l.ease = ease;
  l.yoyo = yoyo;
  l.realTime = realTime;
  return l;
}

inline bool TweenSystem::StepHot(OrderItem& it, double delta) {
  double pos = it.position + delta;
  double t = pos - it.delay;
  double dur = it.duration;
  double loopsDone = t / dur;
  auto loopIdx = static_cast<int64_t>(loopsDone);
  // The last loop's end: the full step, which ends the tween.
  if (it.loops >= 0 &&
      (loopIdx >= it.loops || pos >= static_cast<double>(it.delay) + dur * static_cast<double>(it.loops)))
    return false;
  double local = loopsDone - static_cast<double>(loopIdx);
  it.position = pos;
  // Loops crossed: each one's end is written, as the full step does.
  for (int64_t k = it.completedLoops; k < loopIdx; ++k) {
    float e = EasedAt(it.ease, it.yoyo, k, 1.0);
    float v[4] = {it.a[0] + it.c[0] * e, it.a[1] + it.c[1] * e, it.a[2] + it.c[2] * e, it.a[3] + it.c[3] * e};
    it.write(it.target, v);
  }
  it.completedLoops = loopIdx;
  float e = EasedAt(it.ease, it.yoyo, loopIdx, local);
  float v[4] = {it.a[0] + it.c[0] * e, it.a[1] + it.c[1] * e, it.a[2] + it.c[2] * e, it.a[3] + it.c[3] * e};
  it.write(it.target, v);
  return true;
}

#if defined(__x86_64__)
namespace {

// The lane's clock pass four at a time where the processor has the wider registers (the same IEEE
// operations, none fused). Stops at the first four it cannot finish alone: one that is not live or
// reaches its end; answers where it stopped.
template <bool kHoles>
__attribute__((target("avx2"))) size_t ClockFours(size_t i, size_t e, double delta, int yoyo, bool outQuad,
                                                  double* position, const double* timeScale, const double* delay,
                                                  const double* duration, const double* loops, const double* end,
                                                  const uint8_t* status, float* qs) {
  const __m256d vdelta = _mm256_set1_pd(delta);
  const __m128i odd = _mm_set1_epi32(yoyo);
  const __m256d sign = _mm256_set1_pd(-0.0);
  for (; i + 4 <= e; i += 4) {
    if (kHoles) {
      uint32_t four;
      std::memcpy(&four, status + i, sizeof four);
      if (four != 0) return i;
    }
    const __m256d pos =
        _mm256_add_pd(_mm256_loadu_pd(position + i), _mm256_mul_pd(vdelta, _mm256_loadu_pd(timeScale + i)));
    const __m256d loopsDone =
        _mm256_div_pd(_mm256_sub_pd(pos, _mm256_loadu_pd(delay + i)), _mm256_loadu_pd(duration + i));
    const __m256d ends = _mm256_or_pd(_mm256_cmp_pd(loopsDone, _mm256_loadu_pd(loops + i), _CMP_GE_OQ),
                                      _mm256_cmp_pd(pos, _mm256_loadu_pd(end + i), _CMP_GE_OQ));
    if (_mm256_movemask_pd(ends) != 0) return i;
    const __m128i idx = _mm256_cvttpd_epi32(loopsDone);
    const __m256d local = _mm256_sub_pd(loopsDone, _mm256_cvtepi32_pd(idx));
    const __m256d turn = _mm256_cvtepi32_pd(_mm_and_si128(idx, odd));
    __m128 eased = _mm256_cvtpd_ps(_mm256_andnot_pd(sign, _mm256_sub_pd(turn, local)));
    if (outQuad) {
      const __m128 oneMinus = _mm_sub_ps(_mm_set1_ps(1.0f), eased);
      eased = _mm_sub_ps(_mm_set1_ps(1.0f), _mm_mul_ps(oneMinus, oneMinus));
    }
    _mm_storeu_ps(qs + i, eased);
    _mm256_storeu_pd(position + i, pos);
  }
  return i;
}

const bool kWide = [] {
  __builtin_cpu_init();  // before main: the processor is not yet known otherwise
  return __builtin_cpu_supports("avx2") != 0;
}();

}  // namespace
#endif

void TweenSystem::StepLaneRun(Lane& lane, size_t b, size_t e, double gameDelta, double realDelta) {
  const double delta = lane.realTime ? realDelta : gameDelta;
  const int64_t yoyo = lane.yoyo ? 1 : 0;
  double* position = lane.position.data();
  const double* duration = lane.duration.data();
  const double* delay = lane.delay.data();
  const double* timeScale = lane.timeScale.data();
  const double* loops = lane.loops.data();
  const double* end = lane.end.data();
  uint8_t* status = lane.status.data();
  float* qs = lane.eased.data();
  bool special = lane.marked;
  lane.marked = false;
  // The clocks, with the full step's own arithmetic and no branch on a tween's direction: a tween
  // that has left, lost its target or reaches its end is marked and left for the full step below.
  // Short bodies, so many tweens' divisions are in flight at once.
  auto one = [&](size_t i) {
    const double pos = position[i] + delta * timeScale[i];
    const double loopsDone = (pos - delay[i]) / duration[i];
    const bool ends = loopsDone >= loops[i] || pos >= end[i];
    const auto loopIdx = static_cast<int64_t>(loopsDone);
    if (status[i] == kLaneLive) {
      if (ends) {
        status[i] = kLaneEnds;
        special = true;
      } else {
        position[i] = pos;
      }
    }
    qs[i] = EaseFast(lane.ease, Progress(yoyo != 0, loopIdx, loopsDone - static_cast<double>(loopIdx)));
  };
  const bool outQuad = lane.ease == Ease::OutQuad, linear = lane.ease == Ease::Linear;
  size_t i = b;
#if defined(__SSE2__)
  // Two at a time: the same IEEE operations, and a loop index below 2^31 (a tween reaching that many
  // loops takes the full step, as one at its end does).
  auto pairs = [&]<bool kHoles>() {
    const __m128d vdelta = _mm_set1_pd(delta);
    const __m128i odd = _mm_set1_epi32(static_cast<int>(yoyo));
    const __m128d sign = _mm_set1_pd(-0.0);
    for (; i + 2 <= e; i += 2) {
      const __m128d pos = _mm_add_pd(_mm_loadu_pd(position + i), _mm_mul_pd(vdelta, _mm_loadu_pd(timeScale + i)));
      const __m128d loopsDone = _mm_div_pd(_mm_sub_pd(pos, _mm_loadu_pd(delay + i)), _mm_loadu_pd(duration + i));
      const __m128d ends =
          _mm_or_pd(_mm_cmpge_pd(loopsDone, _mm_loadu_pd(loops + i)), _mm_cmpge_pd(pos, _mm_loadu_pd(end + i)));
      const __m128i idx = _mm_cvttpd_epi32(loopsDone);
      const __m128d local = _mm_sub_pd(loopsDone, _mm_cvtepi32_pd(idx));
      // |1 - local| on the way back, |0 - local| on the way there: the same values as 1 - local and
      // local, as local lies in [0, 1).
      const __m128d turn = _mm_cvtepi32_pd(_mm_and_si128(idx, odd));
      const __m128d q = _mm_andnot_pd(sign, _mm_sub_pd(turn, local));
      __m128 eased = _mm_cvtpd_ps(q);
      if (outQuad) {  // the ease table's own operations
        const __m128 oneMinus = _mm_sub_ps(_mm_set1_ps(1.0f), eased);
        eased = _mm_sub_ps(_mm_set1_ps(1.0f), _mm_mul_ps(oneMinus, oneMinus));
      }
      _mm_storel_pi(reinterpret_cast<__m64*>(qs + i), eased);
      const int endMask = _mm_movemask_pd(ends);
      if ((!kHoles || (status[i] | status[i + 1]) == kLaneLive) && endMask == 0) {
        _mm_storeu_pd(position + i, pos);
        continue;
      }
      one(i);
      one(i + 1);
    }
  };
  if (outQuad || linear) {
#if defined(__x86_64__)
    while (kWide && i + 4 <= e) {
      i = lane.holes ? ClockFours<true>(i, e, delta, static_cast<int>(yoyo), outQuad, position, timeScale, delay,
                                        duration, loops, end, status, qs)
                     : ClockFours<false>(i, e, delta, static_cast<int>(yoyo), outQuad, position, timeScale, delay,
                                         duration, loops, end, status, qs);
      if (i + 4 > e) break;
      for (size_t k = 0; k < 4; ++k) one(i + k);
      i += 4;
    }
#endif
    if (lane.holes)
      pairs.template operator()<true>();
    else
      pairs.template operator()<false>();
  }
#endif
  for (; i < e; ++i) one(i);
  // Writes.
  // The clock pass marks only what it found at its end: a status it set is not live.
  special |= lane.prop->writeRun(&lane.targets[b], &lane.ac[b * 2 * lane.prop->size], qs + b, &lane.status[b], e - b,
                                 lane.holes || special);
  if (!special) return;
  // What the passes found: ends, destroyed targets, and world placements now under a parent, all back
  // to the ordered walk (none of them runs user code: hot tweens have no callbacks).
  for (size_t k = b; k < e; ++k) {
    uint8_t st = lane.status[k];
    if (st == kLaneLive || st == kLaneGone) continue;
    uint32_t slot = lane.slots[k];
    if (st == kLaneEnds) {
      double to = lane.Next(k, delta);
      Cool(slot, false);
      Goto(slot, to, true);
      if (IsLive(slot, states_[slot].id)) InsertOrdered(slot, true);
    } else if (st == kLaneDestroyed) {
      Cool(slot, false);
      EndQuietly(slot);
    } else {
      Cool(slot);
    }
  }
}

void TweenSystem::FlushLanes(uint64_t below, double gameDelta, double realDelta) {
  uint64_t next = ~0ull;
  for (Lane& lane : lanes_) {
    size_t b = lane.cursor, n = lane.Size();
    if (b >= n) continue;
    size_t e = below == ~0ull ? n
                              : static_cast<size_t>(std::lower_bound(lane.ids.begin() + static_cast<std::ptrdiff_t>(b),
                                                                     lane.ids.end(), below) -
                                                    lane.ids.begin());
    lane.cursor = e;
    if (e > b) StepLaneRun(lane, b, e, gameDelta, realDelta);
    if (e < n) next = std::min(next, lane.ids[e]);
  }
  laneNext_ = next;
}

void TweenSystem::MoveCandidatesToLanes() {
  for (auto [slot, id] : laneCandidates_) {
    State& s = states_[slot];
    if (s.id != id || s.where != Where::Item || !LaneEligible(slot)) continue;
    size_t i = FindItem(id);
    OrderItem& it = order_[i];
    if (it.target->IsDestroyed()) continue;
    Lane& lane = LaneFor(s.prop, it.ease, it.yoyo, it.realTime);
    s.lane = static_cast<uint8_t>(&lane - lanes_.data());
    s.where = Where::Lane;
    lane.ids.push_back(id);
    lane.slots.push_back(slot);
    lane.status.push_back(kLaneLive);
    lane.position.push_back(it.position);
    lane.duration.push_back(it.duration);
    lane.delay.push_back(it.delay);
    lane.timeScale.push_back(it.timeScale);
    lane.loops.push_back(it.loops < 0 ? std::numeric_limits<int32_t>::max() : it.loops);
    lane.end.push_back(it.loops < 0 ? std::numeric_limits<double>::infinity()
                                    : static_cast<double>(it.delay) + static_cast<double>(it.duration) * it.loops);
    lane.targets.push_back(it.target);
    const int n = s.prop->size;
    for (int k = 0; k < n; ++k) lane.ac.push_back(it.a[k]);
    for (int k = 0; k < n; ++k) lane.ac.push_back(it.c[k]);
    lane.eased.push_back(0);
    it.mode = kItemGone;
    orderDirty_ = true;
    lanesDirty_ = true;
  }
  laneCandidates_.clear();
}

void TweenSystem::CompactLanes() {
  for (Lane& lane : lanes_) {
    const size_t n = lane.Size();
    const size_t w = static_cast<size_t>(lane.prop->size);
    bool sorted = std::is_sorted(lane.ids.begin(), lane.ids.end());
    if (sorted) {
      size_t k = 0;
      for (size_t i = 0; i < n; ++i) {
        if (lane.status[i] != kLaneLive) continue;
        if (k != i) {
          lane.ids[k] = lane.ids[i];
          lane.slots[k] = lane.slots[i];
          lane.position[k] = lane.position[i];
          lane.duration[k] = lane.duration[i];
          lane.delay[k] = lane.delay[i];
          lane.timeScale[k] = lane.timeScale[i];
          lane.loops[k] = lane.loops[i];
          lane.end[k] = lane.end[i];
          lane.targets[k] = lane.targets[i];
          std::copy_n(lane.ac.begin() + static_cast<std::ptrdiff_t>(i * 2 * w), 2 * w,
                      lane.ac.begin() + static_cast<std::ptrdiff_t>(k * 2 * w));
        }
        lane.status[k] = kLaneLive;
        ++k;
      }
      lane.ids.resize(k);
      lane.slots.resize(k);
      lane.status.resize(k);
      lane.position.resize(k);
      lane.duration.resize(k);
      lane.delay.resize(k);
      lane.timeScale.resize(k);
      lane.loops.resize(k);
      lane.end.resize(k);
      lane.targets.resize(k);
      lane.ac.resize(k * 2 * w);
      lane.eased.resize(k);
      lane.holes = false;
      continue;
    }
    // Newcomers joined at the back; those made before others go back into creation order.
    std::vector<size_t> keep;
    keep.reserve(n);
    for (size_t i = 0; i < n; ++i)
      if (lane.status[i] == kLaneLive) keep.push_back(i);
    std::sort(keep.begin(), keep.end(), [&](size_t x, size_t y) { return lane.ids[x] < lane.ids[y]; });
    Lane out;
    out.prop = lane.prop;
    out.ease = lane.ease;
    out.yoyo = lane.yoyo;
    out.realTime = lane.realTime;
    out.ids.reserve(keep.size());
    for (size_t i : keep) {
      out.ids.push_back(lane.ids[i]);
      out.slots.push_back(lane.slots[i]);
      out.status.push_back(kLaneLive);
      out.position.push_back(lane.position[i]);
      out.duration.push_back(lane.duration[i]);
      out.delay.push_back(lane.delay[i]);
      out.timeScale.push_back(lane.timeScale[i]);
      out.loops.push_back(lane.loops[i]);
      out.end.push_back(lane.end[i]);
      out.targets.push_back(lane.targets[i]);
      out.ac.insert(out.ac.end(), lane.ac.begin() + static_cast<std::ptrdiff_t>(i * 2 * w),
                    lane.ac.begin() + static_cast<std::ptrdiff_t>((i + 1) * 2 * w));
    }
    out.eased.resize(keep.size());
    lane = std::move(out);
  }
}

void TweenSystem::Update(float gameDelta, float realDelta) {
  Enter();
  const double gd = gameDelta, rd = realDelta;
  for (Lane& lane : lanes_) lane.cursor = 0;
  laneNext_ = 0;
  walking_ = true;
  walkAt_ = 0;
  walkEnd_ = order_.size();
  // Steps over many tweens wait on memory: the states and targets of the items a few ahead are
  // fetched while this one runs.
  constexpr size_t kAhead = 8;
  while (walkAt_ < walkEnd_) {
    // Lane tweens made before this one step first, so every write keeps its place in creation order.
    if (order_[walkAt_].id > laneNext_) {
      FlushLanes(order_[walkAt_].id, gd, rd);
      continue;
    }
    if (walkAt_ + kAhead < walkEnd_) {
      const OrderItem& ahead = order_[walkAt_ + kAhead];
      if (ahead.mode == kItemHot) {
        __builtin_prefetch(ahead.target);
        __builtin_prefetch(reinterpret_cast<const char*>(ahead.target) + 64);
      } else if (ahead.mode == kItemCold) {
        const char* st = reinterpret_cast<const char*>(&states_[ahead.slot]);
        __builtin_prefetch(st);
        __builtin_prefetch(st + 64);
      }
    }
    const size_t i = walkAt_++;
    OrderItem& item = order_[i];
    if (item.mode == kItemGone) continue;
    if (item.mode == kItemHot) {  // its target is alive: the world's mark hook cools it at once
      double d = (item.realTime ? rd : gd) * static_cast<double>(item.timeScale);
      if (StepHot(item, d)) continue;
      uint32_t slot = item.slot;
      double to = item.position + d;
      Cool(slot);
      Goto(slot, to, true);
      continue;
    }
    const uint32_t slot = item.slot;
    const uint64_t id = item.id;
    State& s = states_[slot];
    if (s.id != id || s.dead || s.inSequence || !s.playing) continue;
    if (!TargetAlive(s)) {
      EndQuietly(slot);
      continue;
    }
    double d = static_cast<double>(s.realTime ? realDelta : gameDelta) * static_cast<double>(s.timeScale);
    double to = s.position + d;
    if (!StepPlain(s, to)) Goto(slot, to, true);
    // Callbacks may have moved the order: find the item again.
    if (IsLive(slot, id) && HotEligible(states_[slot])) {
      size_t at = i < order_.size() && order_[i].id == id ? i : FindItem(id);
      if (at < order_.size() && order_[at].mode == kItemCold) Heat(at);
    }
  }
  FlushLanes(~0ull, gd, rd);
  walking_ = false;
  if (!laneCandidates_.empty()) MoveCandidatesToLanes();
  if (orderDirty_) {
    orderDirty_ = false;
    size_t w = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
      const OrderItem& item = order_[i];
      if (item.mode == kItemGone) continue;
      const State& s = states_[item.slot];
      if (s.id == item.id && !s.dead && !s.inSequence) order_[w++] = item;
    }
    order_.resize(w);
  }
  if (lanesDirty_) {
    lanesDirty_ = false;
    CompactLanes();
  }
  Leave();
}

// ---- sequences ----

void TweenSystem::SeqSetTime(uint32_t slot, double t, bool callbacks) {
  uint64_t id = states_[slot].id;
  double prev = states_[slot].seqT;
  states_[slot].seqT = t;
  size_t n = extras_[slot].entries.size();
  bool forward = t >= prev;
  for (size_t k = 0; k < n; ++k) {
    size_t i = forward ? k : n - 1 - k;
    SeqEntry& e = extras_[slot].entries[i];
    if (e.isCallback) {
      bool cross = forward ? (!e.fired && e.start <= t) : (e.fired && t < e.start);
      if (!cross) continue;
      e.fired = forward;
      if (callbacks && e.callback.Runnable()) {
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
  if (s.started || s.position > 0) {
    Log::Warning("Sequence: a sequence is built before it starts");
    return false;
  }
  return true;
}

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
  if (c.loops < 0) {
    Log::Warning("Sequence: an endless member plays one loop");
    c.loops = 1;
  }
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
  auto at = prepend ? entries.begin()
                    : std::upper_bound(entries.begin(), entries.end(), entry.start,
                                       [](double v, const SeqEntry& e) { return v < e.start; });
  entries.insert(at, std::move(entry));
}

// ---- control ----

bool TweenSystem::Editable(uint32_t slot) const {
  const State& s = states_[slot];
  if (s.inSequence) {
    Log::Warning("Tween: a sequence member is played by its sequence");
    return false;
  }
  return true;
}

int TweenSystem::KillTarget(uint64_t targetId, bool complete) {
  auto it = byTarget_.find(targetId);
  if (it == byTarget_.end()) return 0;
  Enter();
  uint32_t cur = it->second.head, stop = it->second.tail;
  int count = 0;
  // Tweens started by completion callbacks join the tail: the walk stops at the old tail.
  while (cur != kNone) {
    uint32_t next = states_[cur].nextT;
    const State& s = states_[cur];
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
        lane.marked = true;
        lane.holes = true;
      }
    }
  }
}

void TweenSystem::OnTargetDestroyed(uint64_t targetId) {
  auto it = byTarget_.find(targetId);
  if (it == byTarget_.end()) return;
  Enter();
  for (uint32_t cur = it->second.head; cur != kNone; cur = states_[cur].nextT)
    if (!states_[cur].inSequence) Remove(cur, false);
  Leave();
}

void TweenSystem::SetEase(uint32_t slot, Ease e) {
  Cool(slot);
  states_[slot].ease = e;
  states_[slot].hasCurve = false;
}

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
        std::swap(c.a[i], c.b[i]);
        c.c[i] = -c.c[i];
      }
    }
  } else {
    for (int i = 0; i < n && i < 4; ++i) s.a[i] = v[i];
    s.fromGiven = true;
    Capture(slot);
  }
  ApplyAt(slot, 0, 0, false);
}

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
  if (on && s.complete) return;
  s.playing = on;
}

void TweenSystem::Restart(uint32_t slot, bool includeDelay, bool fromHere) {
  if (!Editable(slot)) return;
  Cool(slot);
  Enter();
  State& s = states_[slot];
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
  uint64_t id = states_[slot].id;
  if (complete) Complete(slot, true);
  if (states_[slot].id == id) Remove(slot, TargetAlive(states_[slot]));
  Leave();
}

bool TweenSystem::IsPlaying(uint32_t slot) const {
  const State& s = states_[slot];
  return s.playing && !s.complete;
}

float TweenSystem::Duration(uint32_t slot, bool includeLoops) const {
  const State& s = states_[slot];
  if (!includeLoops) return s.duration;
  if (s.loops < 0) return kInfiniteDuration;
  return s.duration * static_cast<float>(s.loops);
}

float TweenSystem::Delay(uint32_t slot) const { return states_[slot].delay; }

float TweenSystem::FullDuration(uint32_t slot) const { return static_cast<float>(FullPosition(states_[slot])); }

}  // namespace engine
