#pragma once
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  bool operator==(const CurveKey&) const = default;
};

enum class CurveWrap { Clamp, Loop, PingPong };

// A curve of keys with tangents, evaluated piecewise as cubic Hermite segments.
struct AnimationCurve {
  std::vector<CurveKey> keys;
  CurveWrap preWrap = CurveWrap::Clamp;
  CurveWrap postWrap = CurveWrap::Clamp;

  float Evaluate(float t) const;
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  bool operator==(const AnimationCurve&) const = default;
};

struct GradientColorKey {
  float time = 0;
  Color color;
  bool operator==(const GradientColorKey&) const = default;
};
struct GradientAlphaKey {
  float time = 0;
  float alpha = 1;
  bool operator==(const GradientAlphaKey&) const = default;
};

// Colours and alphas along [0, 1], each interpolated linearly between its keys.
struct Gradient {
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  Color Evaluate(float t) const;
  bool operator==(const Gradient&) const = default;
};

}  // namespace engine
