/*
 * Carries calls on tween and sequence handles to the TweenSystem that holds the records, and
 * builds the tweens that the Tweens functions answer. A handle is a slot and an id; Live looks
 * them up afresh on each call, and when they are no longer live the call does nothing or answers
 * zero or false. For value tweens, small read and write functions move a property between its
 * object and a float array, and a constant TweenProperty gathers them for MakeValue. Rotations,
 * jumps, punches, getter-and-setter floats and sequences have Make calls of their own in the
 * store.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/tween/TweenRecords.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

// The live store holding this handle's tween, or none.
TweenSystem* Live(uint32_t slot, uint64_t id) {
  // Find may answer null, so a handle can be used when there is no store at all. Callers get one
  // null for both cases, no store and a tween that has ended, and need a single test.
  TweenSystem* sys = TweenSystem::Find();
  return sys && sys->IsLive(slot, id) ? sys : nullptr;
}

// These casts check nothing at run time. They hold because the Tweens functions pair the Transform
// properties with a Transform and the anchored ones with a UIRect; a new property must keep to
// that pairing.
Transform* T(Object* o) { return static_cast<Transform*>(o); }
UIRect* R(Object* o) { return static_cast<UIRect*>(o); }
void F3(Vec3 p, float* v) {
  v[0] = p.x;
  v[1] = p.y;
  v[2] = p.z;
}

void ReadPosX(Object* o, float* v) { v[0] = T(o)->Position().x; }
// Reads the position back and replaces one axis, so whatever else moved the object on the other
// axes is kept: with the object at (1, 2, 3) and v[0] = 5 it writes (5, 2, 3). The same pattern
// serves the other single-axis writers, which is why an X and a Y tween can run together on one
// object.
[[gnu::always_inline]] inline void WritePosX(Object* o, const float* v) {
  Vec3 p = T(o)->Position();
  p.x = v[0];
  T(o)->SetPosition(p);
}
void ReadPosY(Object* o, float* v) { v[0] = T(o)->Position().y; }
[[gnu::always_inline]] inline void WritePosY(Object* o, const float* v) {
  Vec3 p = T(o)->Position();
  p.y = v[0];
  T(o)->SetPosition(p);
}
void ReadLocalX(Object* o, float* v) { v[0] = T(o)->LocalPosition().x; }
[[gnu::always_inline]] inline void WriteLocalX(Object* o, const float* v) {
  Vec3 p = T(o)->LocalPosition();
  p.x = v[0];
  T(o)->SetLocalPosition(p);
}
void ReadLocalY(Object* o, float* v) { v[0] = T(o)->LocalPosition().y; }
[[gnu::always_inline]] inline void WriteLocalY(Object* o, const float* v) {
  Vec3 p = T(o)->LocalPosition();
  p.y = v[0];
  T(o)->SetLocalPosition(p);
}
// The order of the floats here must match WriteAnchored and the array built in AnchorMove: x
// first, then y.
void ReadAnchored(Object* o, float* v) {
  Vec2 p = R(o)->AnchoredPosition();
  v[0] = p.x;
  v[1] = p.y;
}
[[gnu::always_inline]] inline void WriteAnchored(Object* o, const float* v) { R(o)->SetAnchoredPosition({v[0], v[1]}); }
void ReadAnchored3D(Object* o, float* v) { F3(R(o)->AnchoredPosition3D(), v); }
[[gnu::always_inline]] inline void WriteAnchored3D(Object* o, const float* v) {
  R(o)->SetAnchoredPosition3D({v[0], v[1], v[2]});
}
void ReadAnchoredX(Object* o, float* v) { v[0] = R(o)->AnchoredPosition().x; }
[[gnu::always_inline]] inline void WriteAnchoredX(Object* o, const float* v) {
  Vec2 p = R(o)->AnchoredPosition();
  p.x = v[0];
  R(o)->SetAnchoredPosition(p);
}
void ReadAnchoredY(Object* o, float* v) { v[0] = R(o)->AnchoredPosition().y; }
[[gnu::always_inline]] inline void WriteAnchoredY(Object* o, const float* v) {
  Vec2 p = R(o)->AnchoredPosition();
  p.y = v[0];
  R(o)->SetAnchoredPosition(p);
}

// Passed only to the WriteRun of the two world-position properties below; the local and anchored
// ones are instantiated without it.
bool UnderParent(const Object* o) { return static_cast<const Transform*>(o)->HasParent(); }

// The leading number is how many floats the read and write functions touch, and it has to agree
// with the first argument of WriteRun: 1 for a single axis, 2 for kAnchored, 3 for kAnchored3D.
// The write function appears twice, once as a pointer and once as a template argument that can be
// inlined into the run.
constexpr TweenProperty kPosX{1, ReadPosX, WritePosX, kChannelPosition, WriteRun<1, WritePosX, UnderParent>, true};
constexpr TweenProperty kPosY{1, ReadPosY, WritePosY, kChannelPosition, WriteRun<1, WritePosY, UnderParent>, true};
constexpr TweenProperty kLocalX{1, ReadLocalX, WriteLocalX, kChannelPosition, WriteRun<1, WriteLocalX>};
constexpr TweenProperty kLocalY{1, ReadLocalY, WriteLocalY, kChannelPosition, WriteRun<1, WriteLocalY>};
constexpr TweenProperty kAnchored{2, ReadAnchored, WriteAnchored, kChannelPosition, WriteRun<2, WriteAnchored>};
constexpr TweenProperty kAnchored3D{3, ReadAnchored3D, WriteAnchored3D, kChannelPosition,
                                    WriteRun<3, WriteAnchored3D>};
constexpr TweenProperty kAnchoredX{1, ReadAnchoredX, WriteAnchoredX, kChannelPosition, WriteRun<1, WriteAnchoredX>};
constexpr TweenProperty kAnchoredY{1, ReadAnchoredY, WriteAnchoredY, kChannelPosition, WriteRun<1, WriteAnchoredY>};

Tween Make(Object* target, const TweenProperty& p, const float* to, float duration) {
  // The property is handed over by address. Those declared above are constants at namespace scope,
  // so the pointer stays valid however long the tween lives. The target is passed on as it is,
  // null included.
  return TweenSystem::Get().MakeValue(target, &p, to, duration);
}
Tween Make3(Object* target, const TweenProperty& p, Vec3 to, float duration) {
  // This array lives only until Make returns, so the end values can be read through the pointer
  // during the call and not after it.
  float v[3] = {to.x, to.y, to.z};
  return Make(target, p, v, duration);
}
// The address of the parameter serves as an array of one float, which fits only properties with a
// count of 1.
Tween Make1(Object* target, const TweenProperty& p, float to, float duration) { return Make(target, p, &to, duration); }

}  // namespace

// ---- handle ----

#define TWEEN_SET(call)                                  \
  if (TweenSystem* sys = Live(slot_, id_)) sys->call; \
  return *this

// TWEEN_SET is the whole body of a setter: it forwards the call when the tween is live and then
// returns *this in either case, so a chain of settings on an ended handle runs through without
// effect. The arguments inside it are evaluated only when the tween is live.
Tween& Tween::SetEase(Ease ease) { TWEEN_SET(SetEase(slot_, ease)); }
Tween& Tween::SetEase(const AnimationCurve& curve) { TWEEN_SET(SetCurve(slot_, curve)); }
Tween& Tween::SetDelay(float seconds) { TWEEN_SET(SetDelay(slot_, seconds)); }
Tween& Tween::SetLoops(int count, LoopType type) { TWEEN_SET(SetLoops(slot_, count, type)); }
Tween& Tween::SetRelative(bool relative) { TWEEN_SET(SetRelative(slot_, relative)); }
// A null pointer with a count of 0 tells the store that no explicit start was given; the overloads
// below pass real values with their count.
Tween& Tween::From() { TWEEN_SET(SetFrom(slot_, nullptr, 0)); }
Tween& Tween::SetFromValues(const float* v, int n) { TWEEN_SET(SetFrom(slot_, v, n)); }
Tween& Tween::From(float start) { return SetFromValues(&start, 1); }
Tween& Tween::From(Vec2 start) {
  float v[2] = {start.x, start.y};
  return SetFromValues(v, 2);
}
Tween& Tween::From(Vec3 start) {
  float v[3] = {start.x, start.y, start.z};
  return SetFromValues(v, 3);
}
// The count passed on tells the store how many floats to expect: 1 for a float, 2 or 3 for a
// vector, 4 for a colour in the order r, g, b, a.
Tween& Tween::From(Color start) {
  float v[4] = {start.r, start.g, start.b, start.a};
  return SetFromValues(v, 4);
}
Tween& Tween::SetTimeScale(float scale) { TWEEN_SET(SetTimeScale(slot_, scale)); }
Tween& Tween::SetRealTime(bool realTime) { TWEEN_SET(SetRealTime(slot_, realTime)); }
Tween& Tween::SetAutoKill(bool autoKill) { TWEEN_SET(SetAutoKill(slot_, autoKill)); }
Tween& Tween::SetTarget(const Object* target) { TWEEN_SET(SetTarget(slot_, target)); }
Tween& Tween::SetCallback(CallbackKind kind, const Object* bound, Fn fn) {
  // fn is moved only when the tween is live; otherwise it is destroyed unused on return, along
  // with anything it captured. A null bound means the callback is tied to no object.
  TWEEN_SET(SetCallback(slot_, kind, bound, std::move(fn)));
}

#undef TWEEN_SET

void Tween::Play() {
  // Play and Pause are one store call with opposite flags.
  if (TweenSystem* sys = Live(slot_, id_)) sys->Play(slot_, true);
}
void Tween::Pause() {
  if (TweenSystem* sys = Live(slot_, id_)) sys->Play(slot_, false);
}
void Tween::Restart(bool includeDelay, bool fromHere) {
  if (TweenSystem* sys = Live(slot_, id_)) sys->Restart(slot_, includeDelay, fromHere);
}
void Tween::Complete(bool withCallbacks) {
  if (TweenSystem* sys = Live(slot_, id_)) sys->Complete(slot_, withCallbacks);
}
void Tween::Kill(bool complete) {
  if (TweenSystem* sys = Live(slot_, id_)) sys->Kill(slot_, complete);
}
bool Tween::IsActive() const { return Live(slot_, id_) != nullptr; }
bool Tween::IsPlaying() const {
  TweenSystem* sys = Live(slot_, id_);
  return sys && sys->IsPlaying(slot_);
}
float Tween::Duration(bool includeLoops) const {
  TweenSystem* sys = Live(slot_, id_);
  // Zero is also the answer for an ended handle, so a caller that must tell the two apart has to
  // ask IsActive as well. Delay and FullDuration answer the same way.
  return sys ? sys->Duration(slot_, includeLoops) : 0.0f;
}
float Tween::Delay() const {
  TweenSystem* sys = Live(slot_, id_);
  return sys ? sys->Delay(slot_) : 0.0f;
}
float Tween::FullDuration() const {
  TweenSystem* sys = Live(slot_, id_);
  return sys ? sys->FullDuration(slot_) : 0.0f;
}

// ---- sequence ----

Sequence& Sequence::Append(Tween t) {
  // Live checks only the sequence. The member goes on as a bare slot and id, so judging whether it
  // can be added is left to SeqAddTween.
  if (TweenSystem* sys = Live(slot_, id_)) sys->SeqAddTween(slot_, TweenSystem::kAppend, t.slot_, t.id_);
  // Answers a Sequence, while the inherited setters answer a Tween, so in one chain the members
  // have to come before calls such as SetLoops.
  return *this;
}
Sequence& Sequence::Join(Tween t) {
  if (TweenSystem* sys = Live(slot_, id_)) sys->SeqAddTween(slot_, TweenSystem::kJoin, t.slot_, t.id_);
  return *this;
}
Sequence& Sequence::Insert(float time, Tween t) {
  // The second argument carries either a marker such as kAppend or a time in seconds. Times are
  // clamped first, so Insert(-0.5, t) places t at 0.
  if (TweenSystem* sys = Live(slot_, id_)) sys->SeqAddTween(slot_, std::max(0.0f, time), t.slot_, t.id_);
  return *this;
}
Sequence& Sequence::Prepend(Tween t) {
  if (TweenSystem* sys = Live(slot_, id_)) sys->SeqAddTween(slot_, TweenSystem::kPrepend, t.slot_, t.id_);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenSystem* sys = Live(slot_, id_)) sys->SeqAddInterval(slot_, TweenSystem::kAppend, seconds);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (TweenSystem* sys = Live(slot_, id_)) sys->SeqAddInterval(slot_, TweenSystem::kPrepend, seconds);
  return *this;
}
Sequence& Sequence::InsertInterval(float time, float seconds) {
  if (TweenSystem* sys = Live(slot_, id_)) sys->SeqAddInterval(slot_, std::max(0.0f, time), seconds);
  return *this;
}
Sequence& Sequence::AppendCallback(Fn fn, const Object* bound) {
  // fn comes before bound here, the reverse of OnStart and the other tween callbacks.
  if (TweenSystem* sys = Live(slot_, id_)) sys->SeqAddCallback(slot_, TweenSystem::kAppend, std::move(fn), bound);
  return *this;
}
Sequence& Sequence::PrependCallback(Fn fn, const Object* bound) {
  if (TweenSystem* sys = Live(slot_, id_)) sys->SeqAddCallback(slot_, TweenSystem::kPrepend, std::move(fn), bound);
  return *this;
}
Sequence& Sequence::InsertCallback(float time, Fn fn, const Object* bound) {
  if (TweenSystem* sys = Live(slot_, id_))
    sys->SeqAddCallback(slot_, std::max(0.0f, time), std::move(fn), bound);
  return *this;
}

// ---- kinds ----

namespace Tweens {

Tween Move(Transform* t, Vec3 to, float duration) { return Make3(t, kPositionProperty, to, duration); }
Tween MoveX(Transform* t, float to, float duration) { return Make1(t, kPosX, to, duration); }
Tween MoveY(Transform* t, float to, float duration) { return Make1(t, kPosY, to, duration); }
Tween LocalMove(Transform* t, Vec3 to, float duration) { return Make3(t, kLocalPositionProperty, to, duration); }
Tween LocalMoveX(Transform* t, float to, float duration) { return Make1(t, kLocalX, to, duration); }
Tween LocalMoveY(Transform* t, float to, float duration) { return Make1(t, kLocalY, to, duration); }
Tween AnchorMove(UIRect* r, Vec2 to, float duration) {
  // The only kind here with two floats, so it fills its own array instead of using Make1 or Make3.
  float v[2] = {to.x, to.y};
  return Make(r, kAnchored, v, duration);
}
Tween AnchorMove3D(UIRect* r, Vec3 to, float duration) { return Make3(r, kAnchored3D, to, duration); }
Tween AnchorMoveX(UIRect* r, float to, float duration) { return Make1(r, kAnchoredX, to, duration); }
Tween AnchorMoveY(UIRect* r, float to, float duration) { return Make1(r, kAnchoredY, to, duration); }
Tween Rotate(Transform* t, Vec3 euler, float duration, RotateMode mode) {
  // The flag selects world (true) or local (false) rotation; MakeJump below takes the same flag
  // for positions.
  return TweenSystem::Get().MakeRotation(t, true, euler, duration, mode);
}
Tween LocalRotate(Transform* t, Vec3 euler, float duration, RotateMode mode) {
  return TweenSystem::Get().MakeRotation(t, false, euler, duration, mode);
}
Tween Scale(Transform* t, Vec3 to, float duration) { return Make3(t, kLocalScaleProperty, to, duration); }
// One number fills all three axes, z included: 2 becomes (2, 2, 2).
Tween Scale(Transform* t, float to, float duration) { return Make3(t, kLocalScaleProperty, {to, to, to}, duration); }
Tween Jump(Transform* t, Vec3 to, float power, int hops, float duration) {
  return TweenSystem::Get().MakeJump(t, true, to, power, hops, duration);
}
Tween LocalJump(Transform* t, Vec3 to, float power, int hops, float duration) {
  return TweenSystem::Get().MakeJump(t, false, to, power, hops, duration);
}
Tween PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
  // The second argument picks what is punched: 0 position, 1 rotation, 2 scale. The three
  // functions differ in nothing else.
  return TweenSystem::Get().MakePunch(t, 0, punch, duration, vibrato, elasticity);
}
Tween PunchRotation(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return TweenSystem::Get().MakePunch(t, 1, punch, duration, vibrato, elasticity);
}
Tween PunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return TweenSystem::Get().MakePunch(t, 2, punch, duration, vibrato, elasticity);
}
Tween Float(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
            float duration) {
  return TweenSystem::Get().MakeFloat(owner, std::move(get), std::move(set), to, duration);
}
Sequence NewSequence() { return TweenSystem::Get().MakeSequence(); }

int Kill(const Object* target, bool complete) {
  TweenSystem* sys = TweenSystem::Find();
  // A null target answers 0 before InstanceId is read from it. Any other pointer is dereferenced
  // here, so the object must still exist at the time of the call.
  if (!sys || !target) return 0;
  return sys->KillTarget(target->InstanceId(), complete);
}

int ActiveCount() {
  // Uses Find and not Get, as Kill does, and counts 0 when there is no store.
  TweenSystem* sys = TweenSystem::Find();
  return sys ? sys->ActiveCount() : 0;
}

}  // namespace Tweens

}  // namespace engine
