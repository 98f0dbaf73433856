/*
 * Makes tweens and manages the slots they live in. Each Make function checks its target, takes a
 * slot through Alloc and records what was asked for, returning a handle of slot and id; start
 * values are not read here. The hot State and cold Extra of a tween share one slot index, and
 * tweens with a target are also linked in a list per target. Slots waiting to be freed are
 * released when the outermost Leave runs, so nested calls can't have them reused underneath them.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenRecords.h"

namespace engine {

using namespace tween_detail;

namespace {

// Starts at 1, because an id of 0 marks a free slot. Ids only rise, which keeps the order sorted
// when new tweens are pushed at its end, and the counter is shared by all stores, so a handle
// can't match a tween in another one.
uint64_t NextTweenId() {
  static uint64_t next = 0;
  return ++next;
}

// Unchecked at run time: the properties below may be used only with targets that really are
// Transforms.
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

// Local and world, quaternion and Euler rotations share one channel, so two of them on the same
// Transform count as overlapping. They have no run writer.
constexpr TweenProperty kWorldRotation{4, ReadWorldRotation, WriteWorldRotation, kChannelRotation};
constexpr TweenProperty kLocalEuler{3, ReadLocalEuler, WriteLocalEuler, kChannelRotation};
constexpr TweenProperty kWorldEuler{3, ReadWorldEuler, WriteWorldEuler, kChannelRotation};

}  // namespace

const TweenProperty tween_detail::kLocalRotation{4, ReadLocalRotation, WriteLocalRotation, kChannelRotation};

bool TransformUnderParent(const Object* o) { return static_cast<const Transform*>(o)->HasParent(); }

// A world position under a parent also depends on that parent, hence the parent test in the run
// writer and the world flag. The local properties below need neither.
const TweenProperty kPositionProperty{3, ReadPosition, WritePosition, kChannelPosition,
                                      WriteRun<3, WritePosition, TransformUnderParent>, true};
const TweenProperty kLocalPositionProperty{3, ReadLocalPosition, WriteLocalPosition, kChannelPosition,
                                           WriteRun<3, WriteLocalPosition>};
const TweenProperty kLocalScaleProperty{3, ReadLocalScale, WriteLocalScale, kChannelScale,
                                        WriteRun<3, WriteLocalScale>};

TweenSystem::TweenSystem() {
  states_.reserve(64);
  extras_.reserve(64);
  order_.reserve(64);
}

namespace {
// The last engine asked and its store: every handle call looks the store up.
Runtime* g_cachedEngine = nullptr;
// Set together with g_cachedEngine, and cleared by the destructor so that Find can't hand out a
// destroyed store, even if a later engine gets the same address.
TweenSystem* g_cachedSystem = nullptr;
}  // namespace

TweenSystem::~TweenSystem() {
  if (g_cachedSystem == this) {
    g_cachedEngine = nullptr;
    g_cachedSystem = nullptr;
  }
}

// A store that isn't found is not cached, so one created later is picked up by the next call.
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
    // Both vectors grow together, so one index serves both. Growth may move them, so a State or
    // Extra reference must not be kept across an Alloc.
    slot = static_cast<uint32_t>(states_.size());
    states_.emplace_back();
    extras_.emplace_back();
  }
  State& s = states_[slot];
  // A reused slot starts from the defaults under a new id, which makes handles to its former tween
  // stale.
  s = State{};
  s.id = NextTweenId();
  s.kind = kind;
  s.duration = std::max(0.0f, duration);
  if (target) BindTarget(slot, target);
  OrderItem item;
  item.id = s.id;
  item.slot = slot;
  // The new id is the largest so far, so the order stays sorted without a search.
  order_.push_back(item);
  ++liveTopLevel_;
  return slot;
}

Tween TweenSystem::Handle(uint32_t slot) const { return Tween(slot, states_[slot].id); }

// Target must not be null. The tween holds it weakly and doesn't keep it alive.
void TweenSystem::BindTarget(uint32_t slot, const Object* target) {
  State& s = states_[slot];
  // Must come before targetId changes, since Unlink finds the old list by that id.
  if (s.linked) Unlink(slot);
  s.target = const_cast<Object*>(target);
  s.alive = target->weak_from_this();
  s.targetId = target->InstanceId();
  s.hasTarget = true;
  auto* c = dynamic_cast<const Component*>(target);
  // Covers only a component whose object is in a scene and isn't part of a template; other targets
  // must have their own state checked.
  s.hookCovered = c && c->GetObject() && c->GetObject()->GetScene() && !c->GetObject()->IsTemplatePart();
  Link(slot);
}

// Appends to the target's list, which is threaded through the states by slot index, so it runs in
// the order of binding.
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

// Joins the neighbours, or moves the head or tail when there is none on that side. A list left
// empty stays in the map until Leave sweeps it.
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
  // Ends every handle to the tween at once. An order item left elsewhere keeps the old id, which
  // no slot will carry again.
  s.id = 0;
  s.target = nullptr;
  s.alive.reset();
  // Tweens that never wrote their cold part skip this clearing.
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
  // Last, so that a destructor run above that makes a new tween can't be given this slot half
  // cleared.
  free_.push_back(slot);
}

void TweenSystem::Leave() {
  // Only the outermost Leave frees; at any deeper level a caller may still be using the slots.
  if (--depth_ > 0) return;
  // Freeing runs destructors of user callbacks, which may call back in.
  ++depth_;
  while (!pendingFree_.empty()) {
    uint32_t slot = pendingFree_.back();
    // Taken off before freeing, as the destructors may add further slots to the list while the
    // loop runs.
    pendingFree_.pop_back();
    FreeSlot(slot);
  }
  // The target index is only a lookup aid: drop lists left empty once they outnumber the slots
  // (never in steady use on the same targets).
  if (byTarget_.size() > 64 + 2 * states_.size()) {
    // With 100 slots the sweep starts at 265 lists, since the limit is 64 + 200.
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
  // Only the pointer is kept, so the property must outlive the tween; its size may be at most 4,
  // the room in given.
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
  // The Euler kind works on three angles, the other two on a quaternion of four floats. In every
  // case given holds the Euler angles asked for.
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
  // At least one hop: 0 or a negative count becomes 1.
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
  // 0 punches the local position, 1 the local rotation, and any other value the local scale.
  s.prop = what == 0 ? &kLocalPositionProperty : (what == 1 ? &kLocalRotation : &kLocalScaleProperty);
  FromVec3(punch, s.given);
  s.count = std::max(1, vibrato);
  s.elasticity = Mathf::Clamp01(elasticity);
  return Handle(slot);
}

Tween TweenSystem::MakeFloat(const Object* owner, std::function<float()> get, std::function<void(float)> set,
                             float to, float duration) {
  // The owner is never read or written through a property; it only ties the tween's life to an
  // object, while the getter and setter reach the value.
  if (!IsAlive(owner) || !get || !set) {
    Log::Warning("Tween: a float tween needs a live owner, a getter and a setter");
    return {};
  }
  uint32_t slot = Alloc(Kind::Float, owner, duration);
  states_[slot].given[0] = to;
  // Without this flag FreeSlot would leave the functions, and whatever they captured, in the freed
  // slot.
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
  // Copied, so the caller may change or drop its own list afterwards.
  extras_[slot].waypoints = waypoints;
  extras_[slot].curved = curved;
  return Handle(slot);
}

Sequence TweenSystem::MakeSequence() {
  // Has no target and starts with no length; each addition to the time line extends the duration
  // as needed.
  uint32_t slot = Alloc(Kind::Sequence, nullptr, 0);
  states_[slot].ease = Ease::Linear;
  states_[slot].hasExtra = true;
  return Sequence(slot, states_[slot].id);
}

}  // namespace engine
