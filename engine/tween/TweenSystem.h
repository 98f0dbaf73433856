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

// Lane states of one tween: stepping, left, reaching its end, its target destroyed, a world
// placement found under a parent (WriteRun sets that one).
enum : uint8_t { kLaneLive = 0, kLaneGone, kLaneEnds, kLaneDestroyed, kLaneUnderParent };

// How a tween reads and writes the value it changes: up to four floats of one target.
struct TweenProperty {
  uint8_t size = 1;
  void (*read)(Object* target, float* out) = nullptr;
  void (*write)(Object* target, const float* in) = nullptr;
  // Which value of the target it writes: two tweens of one channel on one target overlap, and 0
  // overlaps every channel.
  uint8_t channel = 0;
  // The writer over a run of targets, inlined (WriteRun below): each value is a + c * eased, from
  // size floats of a then of c per tween. Only writers that run no user code have one: their tweens
  // may step out of the ordered walk. Answers whether it marked any.
  bool (*writeRun)(Object* const* targets, const float* ac, const float* eased, uint8_t* status, size_t n,
                   bool holes) = nullptr;
  // A world placement: independent of other tweens only on a root.
  bool world = false;
};

// Channels of the standard kinds.
enum : uint8_t { kChannelAny = 0, kChannelPosition, kChannelRotation, kChannelScale, kChannelColor, kChannelFill };

// A run of writes of one property, the writer inlined, to the targets whose status is live (a
// destroyed target is marked by the world's hook, so its flag is not read here); a world placement
// under a parent is written and marked for the ordered walk. kAt: about where in the target the
// written fields lie, fetched a few tweens ahead. Without holes every status is live.
template <int N, void (*Write)(Object*, const float*), bool (*UnderParent)(const Object*), int kAt, bool kHoles>
bool WriteRunOf(Object* const* targets, const float* ac, const float* eased, uint8_t* status, size_t n) {
  // Runs too long for the caches to hold their targets fetch them a few tweens ahead.
  constexpr size_t kAhead = 8, kLong = 2048;
  const size_t ahead = n >= kLong ? n - kAhead : 0;
  bool marked = false;
  for (size_t i = 0; i < n; ++i) {
    if (i < ahead) __builtin_prefetch(reinterpret_cast<const char*>(targets[i + kAhead]) + kAt);
    if (kHoles && status[i] != kLaneLive) continue;
    Object* o = targets[i];
    const float* a = ac + i * 2 * N;
    float v[N];
    for (int k = 0; k < N; ++k) v[k] = a[k] + a[N + k] * eased[i];
    Write(o, v);
    if constexpr (UnderParent != nullptr) {
      if (UnderParent(o)) {
        status[i] = kLaneUnderParent;
        marked = true;
      }
    }
  }
  return marked;
}

template <int N, void (*Write)(Object*, const float*), bool (*UnderParent)(const Object*) = nullptr, int kAt = 88>
bool WriteRun(Object* const* targets, const float* ac, const float* eased, uint8_t* status, size_t n, bool holes) {
  return holes ? WriteRunOf<N, Write, UnderParent, kAt, true>(targets, ac, eased, status, n)
               : WriteRunOf<N, Write, UnderParent, kAt, false>(targets, ac, eased, status, n);
}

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
  // A component was just destroyed: the tweens that step without reading its destroyed flag end at
  // their next step, as the others do.
  void OnTargetMarked(uint64_t targetId);
  // Quiet end of everything bound to a destroyed object.
  void OnTargetDestroyed(uint64_t targetId);
  int ActiveCount() const { return liveTopLevel_; }

  // Handle operations (IsLive is defined in TweenRecords.h).
  inline bool IsLive(uint32_t slot, uint64_t id) const;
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
  // Where a tween's step data lives: its state, its order item, or a lane.
  enum class Where : uint8_t { State, Item, Lane };

  struct State;
  struct Extra;
  struct SeqEntry;
  struct Lane;
  struct TargetList {
    uint32_t head = kNone;
    uint32_t tail = kNone;
  };

  uint32_t Alloc(Kind kind, const Object* target, float duration);
  Tween Handle(uint32_t slot) const;
  // Indexes the tween under its target (a fresh slot, or a sequence given one).
  void BindTarget(uint32_t slot, const Object* target);
  inline bool TargetAlive(const State& s) const;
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
  struct OrderItem;
  // The step of a hot order item within its loops; false (nothing done) at its end.
  static bool StepHot(OrderItem& it, double delta);
  // Started value tweens with no callbacks, curve, increments or sequence and a writer that runs no
  // user code step from their order item or a lane, without their state.
  bool HotEligible(const State& s) const;
  bool LaneEligible(uint32_t slot) const;
  void Heat(size_t index);
  // Back to the state before any other operation; a tween leaving a lane rejoins the order unless it
  // is about to end.
  void Cool(uint32_t slot, bool rejoin = true);
  // Into the order at its place by id; stepped: it has stepped this frame already.
  void InsertOrdered(uint32_t slot, bool stepped);
  size_t FindItem(uint64_t id) const;
  Lane& LaneFor(const TweenProperty* prop, Ease ease, bool yoyo, bool realTime);
  // Steps the lane tweens made before the tween with this id, in the walk's order.
  void FlushLanes(uint64_t below, double gameDelta, double realDelta);
  void StepLaneRun(Lane& lane, size_t b, size_t e, double gameDelta, double realDelta);
  void MoveCandidatesToLanes();
  void CompactLanes();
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
  inline double FullPosition(const State& s) const;
  bool Editable(uint32_t slot) const;
  bool Buildable(uint32_t seq) const;

  std::vector<State> states_;
  std::vector<Extra> extras_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> pendingFree_;
  enum : uint8_t { kItemCold, kItemHot, kItemGone };
  // One list in creation order (ids increase along it). A hot item carries what its step needs.
  struct OrderItem {
    uint64_t id = 0;
    uint32_t slot = 0;
    uint8_t mode = kItemCold;
    bool realTime = false;
    bool yoyo = false;
    Ease ease = kDefaultEase;
    Object* target = nullptr;
    void (*write)(Object*, const float*) = nullptr;
    double position = 0;
    int64_t completedLoops = 0;
    int32_t loops = 0;
    float duration = 0, delay = 0, timeScale = 1;
    float a[4] = {0, 0, 0, 0};
    float c[4] = {0, 0, 0, 0};
  };
  std::vector<OrderItem> order_;
  std::vector<Lane> lanes_;
  std::vector<std::pair<uint32_t, uint64_t>> laneCandidates_;
  // The walk in progress: a tween rejoining the order moves these so each tween steps once.
  bool walking_ = false;
  size_t walkAt_ = 0, walkEnd_ = 0;
  uint64_t laneNext_ = ~0ull;  // the smallest id a lane has left to step this frame
  bool lanesDirty_ = false;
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
