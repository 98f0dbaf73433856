#include "engine/physics2d/CircleCollider.h"

#include <cmath>

namespace engine {

void CircleCollider::BuildShape(const Mat4& m, Shape2D& out) const {
  out.SetCircle(Apply(m, offset), std::abs(radius) * m.PlanarScale());
  built_ = radius;
}

}  // namespace engine
