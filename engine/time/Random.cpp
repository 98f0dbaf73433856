/*
 * Draws numbers, rotations and points from one generator state that the running engine holds.
 * Seeding expands a single number into the four state words and each draw advances them, so a seed
 * fixes the results only for the same order of calls. One extra draw shifts all that follow.
 */
#include "engine/time/Random.h"

#include <cmath>

#include "engine/base/Runtime.h"

namespace engine {
namespace {
Random::State& S() { return *Runtime::Current().FindService<Random::State>(); }
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::State::Seed(uint64_t sd) {
  seed = sd;
  uint64_t x = sd;
  // Mixing keeps a seed of 0 from leaving all four words 0, a state Next could not get out of.
  for (auto& v : s) v = SplitMix(x);
}

uint64_t Random::State::Next() {
  uint64_t result = Rotl(s[1] * 5, 7) * 9;
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

void Random::Seed(uint64_t seed) { S().Seed(seed); }
uint64_t Random::CurrentSeed() { return S().seed; }
uint64_t Random::NextBits() { return S().Next(); }

float Random::Value() {
  // 24 random bits over 2^24 - 1 so both 0 and 1 can come out.
  uint32_t bits = static_cast<uint32_t>(S().Next() >> 40);
  return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

// The span is taken in 64 bits because b - a can overflow an int. Range(3, 7) has span 4 and gives
// 3 to 6; with b <= a nothing is drawn.
int Random::Range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(S().Next() % span));
}

Quat Random::Rotation() {
  // Uniform over the sphere of unit quaternions.
  float u1 = Value(), u2 = Value() * 2 * kPi, u3 = Value() * 2 * kPi;
  float a = std::sqrt(1 - u1), b = std::sqrt(u1);
  return Quat{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.Normalized();
}

Vec2 Random::InsideUnitCircle() {
  // The root evens out the area: a draw of 0.25 gives radius 0.5, a disc with a quarter of the
  // area.
  float r = std::sqrt(Value());
  float t = Value() * 2 * kPi;
  return {r * std::cos(t), r * std::sin(t)};
}

Vec3 Random::OnUnitSphere() {
  // Equal steps of z cut equal areas from a sphere, so z can be drawn uniformly.
  float z = Range(-1.0f, 1.0f);
  float t = Value() * 2 * kPi;
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(t), r * std::sin(t), z};
}

}  // namespace engine
