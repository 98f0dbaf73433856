#pragma once
#include <cstdint>

namespace engine {

// The frame clocks: scaled game time and unscaled time, both accumulated in double.
class Clock {
 public:
  // Game time since start, slowed or stopped by the time scale.
  static double Time();
  static float DeltaTime();
  // Time since start that ignores the time scale (frame deltas clamped at 0.25 s).
  static double UnscaledTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  // Any value >= 0; negative values are taken as 0.
  static void SetTimeScale(float scale);
  static uint64_t FrameCount();
  // Wall-clock seconds since the engine started.
  static double RealtimeSinceStartup();

  static constexpr float kMaxDelta = 0.25f;

  struct State {
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;
    double realStart = 0;
  };
  // Called by the engine at the start of a frame with the real elapsed time.
  static void Advance(State& s, double realDelta);
};

}  // namespace engine
