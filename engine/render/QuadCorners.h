#pragma once
#include <cstring>

#include "engine/base/Math.h"
#include "engine/render/Lanes.h"

namespace engine {

// A quad's corners (bottom-left, top-left, top-right, bottom-right), one array per axis, so that all
// four are worked out side by side.
struct QuadCorners {
  alignas(16) float x[4];
  alignas(16) float y[4];
  alignas(16) float z[4];
  void ToPoints(Vec3 out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = {x[i], y[i], z[i]};
  }
};

// A rectangle at z = 0 through a world matrix: for each corner the sums of MultiplyPoint, in its order,
// so the results are the same to the bit.
inline void RectCorners(Rect r, const Mat4& m, QuadCorners& out) {
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  const Lanes4 xs = {x0, x0, x1, x1}, ys = {y0, y1, y1, y0};
  const auto& a = m.m;
  // The corners' z is 0; its products stay, so a matrix that is not finite reads as before.
  const Lanes4 x = a[0][0] * xs + a[0][1] * ys + a[0][2] * 0.0f + a[0][3];
  const Lanes4 y = a[1][0] * xs + a[1][1] * ys + a[1][2] * 0.0f + a[1][3];
  const Lanes4 z = a[2][0] * xs + a[2][1] * ys + a[2][2] * 0.0f + a[2][3];
  std::memcpy(out.x, &x, sizeof x);
  std::memcpy(out.y, &y, sizeof y);
  std::memcpy(out.z, &z, sizeof z);
}

}  // namespace engine
