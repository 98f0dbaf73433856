/*
 * Builds a circle's world outline from its offset and radius, and registers the type.
 */
#include "engine/physics2d/CircleCollider.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void CircleCollider::BuildShape(const Mat4& m, Shape2D& out) const {
  // Radius -0.5 at planar scale 2 gives world radius 1.
  out.SetCircle(Apply(m, offset), std::abs(radius) * m.PlanarScale());
  built_ = radius;
}

void CircleCollider::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<CircleCollider, Collider2D>("CircleCollider").Field("radius", &CircleCollider::radius);
}

}  // namespace engine
