/*
 * Evaluates keyed curves and colour gradients at a given time. A curve first folds a time outside
 * its keys back into their range, then blends the two keys around it; a gradient clamps to [0, 1]
 * and blends colour and alpha separately. Both expect keys sorted by time, and nothing here sorts
 * them.
 */
#include "engine/base/Curve.h"

namespace engine {
namespace {
// With keys from 1 to 3, time 3.5 becomes 1.5 under Loop and 2.5 under PingPong. A range of no
// length answers its start, which avoids wrapping by zero.
float WrapTime(float t, float t0, float t1, CurveWrap w) {
  float len = t1 - t0;
  if (len <= 0) return t0;
  switch (w) {
    case CurveWrap::Clamp: return Mathf::Clamp(t, t0, t1);
    case CurveWrap::Loop: return t0 + Mathf::Repeat(t - t0, len);
    case CurveWrap::PingPong: return t0 + Mathf::PingPong(t - t0, len);
  }
  return t;
}
}  // namespace

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (keys.size() == 1) return keys[0].value;
  float t0 = keys.front().time, t1 = keys.back().time;
  if (t < t0) t = WrapTime(t, t0, t1, preWrap);
  if (t > t1) t = WrapTime(t, t0, t1, postWrap);
  size_t i = 0;
  while (i + 2 < keys.size() && t > keys[i + 1].time) ++i;
  const CurveKey& a = keys[i];
  const CurveKey& b = keys[i + 1];
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float s = (t - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the factor dt.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Tangents equal to the slope make the cubic a straight line.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  AnimationCurve c;
  c.keys = {{t0, v0, slope, slope}, {t1, v1, slope, slope}};
  return c;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  AnimationCurve c;
  // Flat tangents give slow ends: from 0 to 10, a quarter of the way yields 1.5625 and halfway
  // yields 5.
  c.keys = {{t0, v0, 0, 0}, {t1, v1, 0, 0}};
  return c;
}

Color Gradient::Evaluate(float t) const {
  t = Mathf::Clamp01(t);
  Color c = Color::White();
  if (!colorKeys.empty()) {
    if (t <= colorKeys.front().time) {
      c = colorKeys.front().color;
    } else if (t >= colorKeys.back().time) {
      c = colorKeys.back().color;
    } else {
      for (size_t i = 0; i + 1 < colorKeys.size(); ++i) {
        const auto& a = colorKeys[i];
        const auto& b = colorKeys[i + 1];
        if (t >= a.time && t <= b.time) {
          float s = b.time > a.time ? (t - a.time) / (b.time - a.time) : 0;
          c = Color::Lerp(a.color, b.color, s);
          break;
        }
      }
    }
  }
  float alpha = 1;
  if (!alphaKeys.empty()) {
    if (t <= alphaKeys.front().time) {
      alpha = alphaKeys.front().alpha;
    } else if (t >= alphaKeys.back().time) {
      alpha = alphaKeys.back().alpha;
    } else {
      for (size_t i = 0; i + 1 < alphaKeys.size(); ++i) {
        const auto& a = alphaKeys[i];
        const auto& b = alphaKeys[i + 1];
        if (t >= a.time && t <= b.time) {
          float s = b.time > a.time ? (t - a.time) / (b.time - a.time) : 0;
          alpha = Mathf::Lerp(a.alpha, b.alpha, s);
          break;
        }
      }
    }
  }
  // Replaces whatever alpha the colour keys carried; without alpha keys the result is opaque.
  c.a = alpha;
  return c;
}

}  // namespace engine
