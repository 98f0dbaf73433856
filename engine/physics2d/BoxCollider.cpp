/*
 * Turns a box's size and offset into a four-point world outline and registers the type for
 * reflection.
 */
#include "engine/physics2d/BoxCollider.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void BoxCollider::BuildShape(const Mat4& m, Shape2D& out) const {
  // A negative size keeps the same corner order: width -2 gives h.x = 1.
  Vec2 h{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
  out.ClearPaths();
  for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{-h.x, h.y}, Vec2{h.x, h.y}, Vec2{h.x, -h.y}})
    out.points.push_back(Apply(m, offset + corner));
  out.EndPath();
  out.UpdateBounds();
  // Lets ShapeChanged notice a later edit of size.
  built_ = size;
}

void BoxCollider::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<BoxCollider, Collider2D>("BoxCollider").Field("size", &BoxCollider::size);
}

}  // namespace engine
