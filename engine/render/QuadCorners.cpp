#include "engine/render/QuadCorners.h"

#include <cstring>

#include "engine/render/Lanes.h"

namespace engine {

void RectCorners(Rect r, const Mat4& m, QuadCorners& out) {
  const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  const Lanes4 xs = {x0, x0, x1, x1}, ys = {y0, y1, y1, y0};
  const auto& a = m.m;
  float* rows[3] = {out.x, out.y, out.z};
  for (int i = 0; i < 3; ++i) {
    const float z = a[i][2] * 0.0f;  // the corners' z, kept so a non-finite matrix reads as before
    Lanes4 v = a[i][0] * xs + a[i][1] * ys + z + a[i][3];
    std::memcpy(rows[i], &v, sizeof v);
  }
}

}  // namespace engine
