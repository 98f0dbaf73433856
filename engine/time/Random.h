#pragma once
#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

// The one random source of the engine; game code and simulations draw only from it.
class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  // A real in [0, 1], both ends included.
  static float Value();
  // A real between a and b, both ends included.
  static float Range(float a, float b);
  // An integer from a up to b, b excluded (a when b <= a).
  static int Range(int a, int b);
  static Quat Rotation();
  static Vec2 InsideUnitCircle();
  static Vec3 OnUnitSphere();
  static uint64_t NextBits();

  // Generator state (xoshiro256**), held by the engine.
  struct State {
    uint64_t s[4] = {1, 2, 3, 4};
    uint64_t seed = 0;
    void Seed(uint64_t seed);
    uint64_t Next();
  };
};

}  // namespace engine
