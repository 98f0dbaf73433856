/*
 * Accumulates a scaled and an unscaled clock from the frame deltas passed to Advance, in one state
 * the getters share, so both times stand still between two calls of Advance.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Runtime.h"

namespace engine {
namespace {
Clock::State& S() { return *Runtime::Current().FindService<Clock::State>(); }
double Wall() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

double Clock::Time() { return S().time; }
float Clock::DeltaTime() { return S().deltaTime; }
double Clock::UnscaledTime() { return S().unscaledTime; }
float Clock::UnscaledDeltaTime() { return S().unscaledDeltaTime; }
float Clock::TimeScale() { return S().timeScale; }
// NaN fails the comparison too and becomes 0.
void Clock::SetTimeScale(float scale) { S().timeScale = scale > 0 ? scale : 0; }
uint64_t Clock::FrameCount() { return S().frameCount; }
double Clock::RealtimeSinceStartup() { return Wall() - S().realStart; }

void Clock::Advance(State& s, double realDelta) {
  if (s.realStart == 0) s.realStart = Wall();
  double d = std::clamp(realDelta, 0.0, static_cast<double>(kMaxDelta));
  s.unscaledDeltaTime = static_cast<float>(d);
  s.unscaledTime += d;
  double scaled = d * static_cast<double>(s.timeScale);
  s.deltaTime = static_cast<float>(scaled);
  s.time += scaled;
  ++s.frameCount;
}

}  // namespace engine
