#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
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
void WritePosition(Object* o, const float* v) { AsTransform(o)->SetPosition(ToVec3(v)); }
void ReadLocalPosition(Object* o, float* v) { FromVec3(AsTransform(o)->LocalPosition(), v); }
void WriteLocalPosition(Object* o, const float* v) { AsTransform(o)->SetLocalPosition(ToVec3(v)); }
void ReadLocalScale(Object* o, float* v) { FromVec3(AsTransform(o)->LocalScale(), v); }
void WriteLocalScale(Object* o, const float* v) { AsTransform(o)->SetLocalScale(ToVec3(v)); }

constexpr TweenProperty kLocalRotation{4, ReadLocalRotation, WriteLocalRotation};
constexpr TweenProperty kWorldRotation{4, ReadWorldRotation, WriteWorldRotation};
constexpr TweenProperty kLocalEuler{3, ReadLocalEuler, WriteLocalEuler};
constexpr TweenProperty kWorldEuler{3, ReadWorldEuler, WriteWorldEuler};

}  // namespace

const TweenProperty kPositionProperty{3, ReadPosition, WritePosition};
const TweenProperty kLocalPositionProperty{3, ReadLocalPosition, WriteLocalPosition};
const TweenProperty kLocalScaleProperty{3, ReadLocalScale, WriteLocalScale};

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
  order_.push_back({slot, s.id});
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
  State& s = states_[slot];
  if (s.id == 0 || s.dead) return;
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

void TweenSystem::Update(float gameDelta, float realDelta) {
  Enter();
  size_t n = order_.size();
  // Steps over many tweens wait on memory: the states further ahead and the targets of those a few
  // items ahead are fetched while this one runs.
  constexpr size_t kStatesAhead = 16, kAhead = 6;
  for (size_t i = 0; i < n; ++i) {
    if (i + kStatesAhead < n) {
      const char* st = reinterpret_cast<const char*>(&states_[order_[i + kStatesAhead].slot]);
      __builtin_prefetch(st);
      __builtin_prefetch(st + 64);
    }
    if (i + kAhead < n) {
      const char* p = reinterpret_cast<const char*>(states_[order_[i + kAhead].slot].target);
      if (p) {
        __builtin_prefetch(p - 16);  // the shared count sits before the object
        __builtin_prefetch(p + 64);
      }
    }
    OrderItem item = order_[i];
    State& s = states_[item.slot];
    if (s.id != item.id || s.dead || s.inSequence || !s.playing) continue;
    if (!TargetAlive(s)) {
      EndQuietly(item.slot);
      continue;
    }
    double d = static_cast<double>(s.realTime ? realDelta : gameDelta) * static_cast<double>(s.timeScale);
    double to = s.position + d;
    if (!StepPlain(s, to)) Goto(item.slot, to, true);
  }
  if (orderDirty_) {
    orderDirty_ = false;
    size_t w = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
      OrderItem item = order_[i];
      const State& s = states_[item.slot];
      if (s.id == item.id && !s.dead && !s.inSequence) order_[w++] = item;
    }
    order_.resize(w);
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

void TweenSystem::OnTargetDestroyed(uint64_t targetId) {
  auto it = byTarget_.find(targetId);
  if (it == byTarget_.end()) return;
  Enter();
  for (uint32_t cur = it->second.head; cur != kNone; cur = states_[cur].nextT)
    if (!states_[cur].inSequence) Remove(cur, false);
  Leave();
}

void TweenSystem::SetEase(uint32_t slot, Ease e) {
  states_[slot].ease = e;
  states_[slot].hasCurve = false;
}

void TweenSystem::SetCurve(uint32_t slot, const AnimationCurve& c) {
  extras_[slot].curve = c;
  states_[slot].hasCurve = true;
  states_[slot].hasExtra = true;
}

void TweenSystem::SetDelay(uint32_t slot, float d) {
  State& s = states_[slot];
  if (s.started) {
    Log::Warning("Tween: the delay of a started tween stays as it was");
    return;
  }
  s.delay = std::max(0.0f, d);
}

void TweenSystem::SetLoops(uint32_t slot, int count, LoopType type) {
  State& s = states_[slot];
  s.loops = count < 0 ? -1 : std::max(1, count);
  s.loopType = type;
}

void TweenSystem::SetRelative(uint32_t slot, bool on) {
  State& s = states_[slot];
  if (s.captured && s.kind != Kind::Path) {
    Log::Warning("Tween: relative must be set before the tween starts");
    return;
  }
  s.relative = on;
}

void TweenSystem::SetFrom(uint32_t slot, const float* v, int n) {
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

void TweenSystem::SetTimeScale(uint32_t slot, float scale) { states_[slot].timeScale = std::max(0.0f, scale); }
void TweenSystem::SetRealTime(uint32_t slot, bool on) { states_[slot].realTime = on; }
void TweenSystem::SetAutoKill(uint32_t slot, bool on) { states_[slot].autoKill = on; }

void TweenSystem::SetTarget(uint32_t slot, const Object* target) {
  State& s = states_[slot];
  if (s.kind != Kind::Sequence) {
    Log::Warning("Tween: only a sequence takes a target of its own");
    return;
  }
  if (!IsAlive(target)) return;
  BindTarget(slot, target);
}

void TweenSystem::SetCallback(uint32_t slot, int kind, const Object* bound, std::function<void()> fn) {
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
  State& s = states_[slot];
  if (on && s.complete) return;
  s.playing = on;
}

void TweenSystem::Restart(uint32_t slot, bool includeDelay, bool fromHere) {
  if (!Editable(slot)) return;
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
