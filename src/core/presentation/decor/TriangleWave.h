#pragma once
#include <cmath>

// The triangle wave of the looping decorations: rises from 0 at t = 0 to L at t = L, falls back to
// 0 at 2L and repeats. A length of 0 or less is flat at 0 (the field defaults would divide by zero).
inline float TriangleWave(double t, double length) {
  if (!(length > 0)) return 0;
  double m = std::fmod(t, 2 * length);
  if (m < 0) m += 2 * length;
  return static_cast<float>(length - std::fabs(m - length));
}
