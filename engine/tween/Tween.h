#pragma once
// The tweening facility: values of components changed over time with an ease.
//
//   Tween t = Tweens::LocalMove(transform, {0, 100, 0}, 0.5f);   // starts playing at once
//   t.SetEase(Ease::OutBack).SetDelay(0.2f).SetLoops(2, LoopType::Yoyo).OnComplete(this, [this] { Next(); });
//
// Kinds (namespace Tweens; each answers a handle, empty when the target is missing):
//   Move, MoveX, MoveY (world position); LocalMove, LocalMoveX, LocalMoveY; AnchorMove (2D),
//   AnchorMove3D, AnchorMoveX (a rectangle's anchored position); Rotate, LocalRotate (Euler angles,
//   with a RotateMode); Scale (local scale, uniform or 3D); Jump, LocalJump (target, power, hops);
//   PunchPosition, PunchRotation, PunchScale (end where they began); Float (a getter and a setter
//   with an owner object). The UI kinds (canvas-group, image and sprite-renderer alpha, colours,
//   fill amount, slider value) are in engine/tween/ui/UITweens.h.
// Settings, given before the tween starts: SetEase (a standard ease or a curve; OutQuad when not
//   set), SetDelay, SetLoops (count, -1 endless; Restart, Yoyo or Incremental), SetRelative (the
//   end is an offset from the start), From() (the given end is the start and the current value the
//   end) or From(value) (an explicit start, shown at once), SetTimeScale, SetRealTime (the unscaled
//   clock instead of the game clock), SetAutoKill(false) (stays, paused at its end, for Restart).
// Callbacks, each optionally bound to an object so it never runs once that object is destroyed:
//   OnStart (when it starts playing after its delay), OnUpdate (every step), OnStepComplete (each
//   loop), OnComplete (the end, also kill with completion; setting it again replaces it), OnKill.
// Control: Play, Pause, Restart, Complete (jump to the end; callbacks only when asked), Kill (with
//   or without completion), Tweens::Kill(target, complete) (every tween of one component or owner,
//   found through an index, not a scan). IsActive, IsPlaying, Duration, Delay, FullDuration.
//
// Values are read when the tween starts (after its delay) and written every frame in the engine's
// tween step, in creation order: two tweens on one value both write, so the newer one shows; none is
// killed implicitly. Targets are held weakly and checked at every step: a tween whose target is
// destroyed ends quietly, with no callbacks. Sequences (Tweens::NewSequence) place tweens, intervals
// and callbacks on one time line and are tweens themselves.
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/object/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;
class UIRect;

enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// Fast: the shortest way to the end rotation. Beyond360: the full difference of Euler angles, so
// 0 to 720 turns twice. Add: the given angles are turned on top of the current rotation.
enum class RotateMode : uint8_t { Fast, Beyond360, Add };

constexpr float kInfiniteDuration = std::numeric_limits<float>::infinity();

// A handle to a tween; copies refer to the same tween. An empty or finished handle ignores
// every call and reads as inactive.
class Tween {
 public:
  using Fn = std::function<void()>;

  Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetRelative(bool relative = true);
  Tween& From();
  Tween& From(float start);
  Tween& From(Vec2 start);
  Tween& From(Vec3 start);
  Tween& From(Color start);
  Tween& SetTimeScale(float scale);
  Tween& SetRealTime(bool realTime = true);
  Tween& SetAutoKill(bool autoKill);
  // A sequence's own target, so Tweens::Kill of that object finds it.
  Tween& SetTarget(const Object* target);

  Tween& OnStart(Fn fn) { return SetCallback(kStart, nullptr, std::move(fn)); }
  Tween& OnStart(const Object* bound, Fn fn) { return SetCallback(kStart, bound, std::move(fn)); }
  Tween& OnUpdate(Fn fn) { return SetCallback(kUpdate, nullptr, std::move(fn)); }
  Tween& OnUpdate(const Object* bound, Fn fn) { return SetCallback(kUpdate, bound, std::move(fn)); }
  Tween& OnStepComplete(Fn fn) { return SetCallback(kStepComplete, nullptr, std::move(fn)); }
  Tween& OnStepComplete(const Object* bound, Fn fn) { return SetCallback(kStepComplete, bound, std::move(fn)); }
  Tween& OnComplete(Fn fn) { return SetCallback(kComplete, nullptr, std::move(fn)); }
  Tween& OnComplete(const Object* bound, Fn fn) { return SetCallback(kComplete, bound, std::move(fn)); }
  Tween& OnKill(Fn fn) { return SetCallback(kKill, nullptr, std::move(fn)); }
  Tween& OnKill(const Object* bound, Fn fn) { return SetCallback(kKill, bound, std::move(fn)); }

  void Play();
  void Pause();
  // From the beginning (the delay again unless told otherwise). fromHere reads the start values
  // anew from the target, so a relative tween is re-anchored where the target is now.
  void Restart(bool includeDelay = true, bool fromHere = false);
  // To the end value at once (the end of the current loop when endless); on-complete runs only
  // when withCallbacks.
  void Complete(bool withCallbacks = false);
  // Ends the tween; with complete it first goes to its end and runs on-complete.
  void Kill(bool complete = false);

  bool IsActive() const;
  bool IsPlaying() const;
  // One loop times the loops (kInfiniteDuration when endless), without the delay.
  float Duration(bool includeLoops = true) const;
  float Delay() const;
  // Delay plus every loop: when it will end.
  float FullDuration() const;

  bool operator==(const Tween& o) const { return slot_ == o.slot_ && id_ == o.id_; }
  explicit operator bool() const { return IsActive(); }

  enum CallbackKind : uint8_t { kStart, kUpdate, kStepComplete, kComplete, kKill, kCallbackCount };

 protected:
  friend class TweenSystem;
  friend class Sequence;
  Tween(uint32_t slot, uint64_t id) : slot_(slot), id_(id) {}
  Tween& SetCallback(CallbackKind kind, const Object* bound, Fn fn);
  Tween& SetFromValues(const float* v, int n);

  uint32_t slot_ = 0;
  uint64_t id_ = 0;
};

// Tweens, intervals and callbacks on one time line; members placed at the same time run together.
// Members must be fresh tweens (not yet started, not in another sequence). A sequence is built
// before it starts (in the frame it is made) and can be looped, killed and completed as a tween.
class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(Tween t);
  // At the start of the member appended last.
  Sequence& Join(Tween t);
  Sequence& Insert(float time, Tween t);
  // At the beginning; everything else moves later by its length.
  Sequence& Prepend(Tween t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  // Makes the time line at least time + seconds long.
  Sequence& InsertInterval(float time, float seconds);
  Sequence& AppendCallback(Fn fn, const Object* bound = nullptr);
  Sequence& PrependCallback(Fn fn, const Object* bound = nullptr);
  Sequence& InsertCallback(float time, Fn fn, const Object* bound = nullptr);

 private:
  friend class TweenSystem;
  Sequence(uint32_t slot, uint64_t id) : Tween(slot, id) {}
};

namespace Tweens {

Tween Move(Transform* t, Vec3 to, float duration);
Tween MoveX(Transform* t, float to, float duration);
Tween MoveY(Transform* t, float to, float duration);
Tween LocalMove(Transform* t, Vec3 to, float duration);
Tween LocalMoveX(Transform* t, float to, float duration);
Tween LocalMoveY(Transform* t, float to, float duration);
Tween AnchorMove(UIRect* r, Vec2 to, float duration);
Tween AnchorMove3D(UIRect* r, Vec3 to, float duration);
Tween AnchorMoveX(UIRect* r, float to, float duration);
Tween AnchorMoveY(UIRect* r, float to, float duration);
// World rotation to Euler angles in degrees.
Tween Rotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween Scale(Transform* t, Vec3 to, float duration);
Tween Scale(Transform* t, float to, float duration);
// Hops of the given height on the way to the end position (world or local).
Tween Jump(Transform* t, Vec3 to, float power, int hops, float duration);
Tween LocalJump(Transform* t, Vec3 to, float power, int hops, float duration);
// Swings towards punch and back, vibrato times over the duration, each swing back reaching
// elasticity (0 to 1) of the way beyond the rest value; ends at the rest value.
Tween PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// A float through a getter and a setter. The owner is its target: the tween ends quietly when the
// owner is destroyed, and Kill(owner) finds it.
Tween Float(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
            float duration);
Sequence NewSequence();

// Every tween whose target is this component (or owner object); answers how many were ended.
int Kill(const Object* target, bool complete = false);
// Live tweens of the current engine, sequence members not counted.
int ActiveCount();

}  // namespace Tweens

}  // namespace engine
