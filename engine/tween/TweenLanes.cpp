// Hot tweens and the frame step: started value tweens with no callbacks step from their order item
// or, alone on their value, in lanes by property (a pass over the clocks, then one of writes), and
// the walk steps everything in creation order.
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
#include <limits>

#include "engine/object/Transform.h"
#include "engine/tween/TweenRecords.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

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
  float e = EaseFast(s.ease, q);
  float v[4] = {s.a[0] + s.c[0] * e, s.a[1] + s.c[1] * e, s.a[2] + s.c[2] * e, s.a[3] + s.c[3] * e};
  s.prop->write(s.target, v);
  return true;
}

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

}  // namespace engine
