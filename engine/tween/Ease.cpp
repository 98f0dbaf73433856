/*
 * Turns a progress value from 0 to 1 into an eased one by picking a curve from a table of function
 * pointers. EvaluateEase settles both ends itself and asks the table for what lies between, while
 * EaseName and RegisterEaseEnum read a parallel table of names. Both tables follow the order of
 * the Ease enum, so a new ease has to take the same place in all three.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/base/Math.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

using EaseFn = float (*)(float);

// Each family is written once as its "in" form; out and in-out follow from it.
float InLinear(float t) { return t; }
float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// Without the guard a start of 0 would give 2^-10, about 0.001, instead of 0.
float InExpo(float t) { return t <= 0 ? 0.0f : std::exp2(10.0f * (t - 1.0f)); }
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
// Dips below zero first: at t = 0.5 it is 2.70158 * 0.125 - 1.70158 * 0.25, about -0.088.
float InBack(float t) {
  constexpr float c1 = 1.70158f;
  return (c1 + 1.0f) * t * t * t - c1 * t * t;
}
float InElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float c4 = 2.0f * kPi / 3.0f;
  return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
}
float OutBounceCore(float t) {
  // n1 is d1 squared, so the first arc reaches 1 at t = 1 / d1. The later arcs are the same
  // parabola moved to low points of 0.75, 0.9375 and 0.984375.
  constexpr float n1 = 7.5625f, d1 = 2.75f;
  if (t < 1.0f / d1) return n1 * t * t;
  if (t < 2.0f / d1) {
    t -= 1.5f / d1;
    return n1 * t * t + 0.75f;
  }
  if (t < 2.5f / d1) {
    t -= 2.25f / d1;
    return n1 * t * t + 0.9375f;
  }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounceCore(1.0f - t); }

template <EaseFn In>
float Out(float t) {
  return 1.0f - In(1.0f - t);
}
template <EaseFn In>
float InOut(float t) {
  // InOut<InQuad> gives 0.125 at 0.25 and 0.875 at 0.75; the halves meet at 0.5 because an in
  // curve ends at 1.
  return t < 0.5f ? In(2.0f * t) * 0.5f : 1.0f - In(2.0f - 2.0f * t) * 0.5f;
}

// Indexed by Ease: family by family, in, out, in-out.
constexpr EaseFn kTable[kEaseCount] = {
    InLinear,
    InSine, Out<InSine>, InOut<InSine>,
    InQuad, Out<InQuad>, InOut<InQuad>,
    InCubic, Out<InCubic>, InOut<InCubic>,
    InQuart, Out<InQuart>, InOut<InQuart>,
    InQuint, Out<InQuint>, InOut<InQuint>,
    InExpo, Out<InExpo>, InOut<InExpo>,
    InCirc, Out<InCirc>, InOut<InCirc>,
    InBack, Out<InBack>, InOut<InBack>,
    InElastic, Out<InElastic>, InOut<InElastic>,
    InBounce, Out<InBounce>, InOut<InBounce>,
};

constexpr const char* kNames[kEaseCount] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

int Index(Ease e) {
  int i = static_cast<int>(e);
  // Keeps both tables from being read past their end: the valid values are 0 to 30, and 40 becomes
  // 5, OutQuad.
  return i >= 0 && i < kEaseCount ? i : static_cast<int>(kDefaultEase);
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
  // Exact ends, so a finished tween sits exactly on its end value.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kTable[Index(ease)](t);
}

const char* EaseName(Ease ease) { return kNames[Index(ease)]; }

void RegisterEaseEnum() {
  std::vector<std::pair<std::string, int>> values;
  values.reserve(kEaseCount);
  for (int i = 0; i < kEaseCount; ++i) values.emplace_back(kNames[i], i);
  TypeRegistry::Get().EnumType<Ease>("Ease", std::move(values));
}

}  // namespace engine
