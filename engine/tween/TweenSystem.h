#pragma once
// The engine's tween store and its step. Game code uses Tween.h; this header is for modules that
// add tween kinds (the UI kinds) and for the module installer.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class Runtime;

// How a tween reads and writes the value it changes: up to four floats of one target.
struct TweenProperty {
  uint8_t size = 1;
  void (*read)(Object* target, float* out) = nullptr;
  void (*write)(Object* target, const float* in) = nullptr;
};

// Transform values that several kinds move (targets are Transforms).
extern const TweenProperty kPositionProperty;
extern const TweenProperty kLocalPositionProperty;
extern const TweenProperty kLocalScaleProperty;

class TweenSystem {
 public:
  TweenSystem();
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The current engine's store; none outside an engine (handles then do nothing).
  static TweenSystem* Find();
  static TweenSystem& Get();

  // A tween of one property of target towards to (property->size floats).
  Tween MakeValue(Object* target, const TweenProperty* property, const float* to, float duration);
  Tween MakeRotation(Transform* t, bool world, Vec3 euler, float duration, RotateMode mode);
  Tween MakeJump(Transform* t, bool world, Vec3 to, float power, int hops, float duration);
  Tween MakePunch(Transform* t, int what, Vec3 punch, float duration, int vibrato, float elasticity);
  Tween MakeFloat(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
  // Through the waypoints from where the target stands; relative waypoints are offsets from there.
  Tween MakePath(Transform* t, bool local, const std::vector<Vec3>& waypoints, bool relative, bool curved,
                 float duration);
  Sequence MakeSequence();

  // The frame step: every top-level tween advanced by its clock.
  void Update(float gameDelta, float realDelta);
  int KillTarget(uint64_t targetId, bool complete);
  // Quiet end of everything bound to a destroyed object.
  void OnTargetDestroyed(uint64_t targetId);
  int ActiveCount() const { return liveTopLevel_; }

  // Handle operations.
  bool IsLive(uint32_t slot, uint64_t id) const;
  void SetEase(uint32_t slot, Ease e);
  void SetCurve(uint32_t slot, const AnimationCurve& c);
  void SetDelay(uint32_t slot, float d);
  void SetLoops(uint32_t slot, int count, LoopType type);
  void SetRelative(uint32_t slot, bool on);
  void SetFrom(uint32_t slot, const float* v, int n);
  void SetTimeScale(uint32_t slot, float s);
  void SetRealTime(uint32_t slot, bool on);
  void SetAutoKill(uint32_t slot, bool on);
  void SetTarget(uint32_t slot, const Object* target);
  void SetCallback(uint32_t slot, int kind, const Object* bound, std::function<void()> fn);
  void Play(uint32_t slot, bool on);
  void Restart(uint32_t slot, bool includeDelay, bool fromHere);
  void Complete(uint32_t slot, bool withCallbacks);
  void Kill(uint32_t slot, bool complete);
  bool IsPlaying(uint32_t slot) const;
  float Duration(uint32_t slot, bool includeLoops) const;
  float Delay(uint32_t slot) const;
  float FullDuration(uint32_t slot) const;

  // Sequence building; position < 0 appends, kJoin joins, kPrepend prepends.
  static constexpr double kAppend = -1, kJoin = -2, kPrepend = -3;
  void SeqAddTween(uint32_t seq, double position, uint32_t childSlot, uint64_t childId);
  void SeqAddInterval(uint32_t seq, double position, float seconds);
  void SeqAddCallback(uint32_t seq, double position, std::function<void()> fn, const Object* bound);

 private:
  enum class Kind : uint8_t { Value, Float, RotFast, RotEuler, RotAdd, Jump, Punch, Path, Sequence };
  static constexpr uint32_t kNone = 0xffffffffu;

  struct State;
  struct Extra;
  struct SeqEntry;
  struct TargetList {
    uint32_t head = kNone;
    uint32_t tail = kNone;
  };

  uint32_t Alloc(Kind kind, const Object* target, float duration);
  Tween Handle(uint32_t slot) const;
  // Indexes the tween under its target (a fresh slot, or a sequence given one).
  void BindTarget(uint32_t slot, const Object* target);
  bool TargetAlive(const State& s) const;
  void Link(uint32_t slot);
  void Unlink(uint32_t slot);
  void Capture(uint32_t slot);
  void ApplyAt(uint32_t slot, int64_t loop, double progress, bool callbacks);
  void Shift(uint32_t slot);
  // Moves a tween's play head (delay and loops included) and runs what it crosses.
  void Goto(uint32_t slot, double position, bool callbacks);
  // Goto for the common step of a started value tween with no callbacks that stays within its loop;
  // false (nothing done) for every other case.
  bool StepPlain(State& s, double position);
  void SeqSetTime(uint32_t slot, double t, bool callbacks);
  void SeqRewind(uint32_t slot);
  // Into the time line in start order, or first when prepended.
  void SeqInsert(uint32_t seq, bool prepend, SeqEntry entry);
  void Finish(uint32_t slot, bool callbacks);
  void Remove(uint32_t slot, bool callbacks);
  // Runs one callback; answers whether the tween is still live afterwards.
  bool Fire(uint32_t slot, int kind, bool callbacks);
  void EndQuietly(uint32_t slot);
  void Enter() { ++depth_; }
  void Leave();
  void FreeSlot(uint32_t slot);
  double FullPosition(const State& s) const;
  bool Editable(uint32_t slot) const;
  bool Buildable(uint32_t seq) const;

  std::vector<State> states_;
  std::vector<Extra> extras_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> pendingFree_;
  struct OrderItem {
    uint32_t slot;
    uint64_t id;
  };
  std::vector<OrderItem> order_;
  std::unordered_map<uint64_t, TargetList> byTarget_;
  int depth_ = 0;
  int liveTopLevel_ = 0;
  bool orderDirty_ = false;  // the order holds ended tweens or sequence members
};

// Hooks the tween step and the quiet end of destroyed targets into every engine made afterwards,
// and registers the module's types. Idempotent; call before making an engine.
void InstallTweenModule();
void RegisterTweenTypes();

}  // namespace engine
