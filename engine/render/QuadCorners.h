#pragma once
#include "engine/base/Math.h"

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
void RectCorners(Rect r, const Mat4& m, QuadCorners& out);

}  // namespace engine
