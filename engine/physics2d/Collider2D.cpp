/*
 * Caches a collider's world outline and keeps the collider listed with Physics2D while it is
 * enabled. Bounds, point and touch tests all go through WorldShape, which calls the derived
 * class's BuildShape only when something it depends on has changed.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

const Shape2D& Collider2D::WorldShape() const {
  Transform* t = GetTransform();
  if (!t) return shape_;
  const Mat4& m = t->LocalToWorld();
  // Just the six matrix terms Apply uses, so a move along z alone does not rebuild the outline.
  const float now[6] = {m.m[0][0], m.m[0][1], m.m[0][3], m.m[1][0], m.m[1][1], m.m[1][3]};
  bool same = built_ && builtOffset_ == offset && !ShapeChanged();
  for (int i = 0; same && i < 6; ++i) same = matrix_[i] == now[i];
  if (!same) {
    BuildShape(m, shape_);
    for (int i = 0; i < 6; ++i) matrix_[i] = now[i];
    builtOffset_ = offset;
    built_ = true;
    // RunContacts compares this number between passes to tell which colliders changed, so it must
    // rise with each rebuild.
    ++version_;
  }
  return shape_;
}

Rect Collider2D::Bounds() const {
  const Shape2D& s = WorldShape();
  return Rect::MinMax(s.min, s.max);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const { return Geometry2D::Contains(WorldShape(), worldPoint); }

std::vector<Collider2D*> Collider2D::Overlaps(unsigned layerMask) const {
  return Physics2D::OverlapCollider(this, layerMask);
}

bool Collider2D::IsLive() const { return !IsDestroyed() && IsActiveAndEnabled(); }

bool Collider2D::IsTouching(const Collider2D* other) const {
  return other && other != this && IsLive() && other->IsLive() && Geometry2D::Overlap(WorldShape(), other->WorldShape());
}

void Collider2D::OnEnabled() {
  if (registered_) return;
  registered_ = true;
  Physics2D::Register(this);
}

void Collider2D::OnDisabled() {
  if (!registered_) return;
  registered_ = false;
  Physics2D::Unregister(this);
}

// Covers a collider still registered at destruction; after an earlier OnDisabled, registered_
// makes this do nothing.
void Collider2D::OnDestroyed() { OnDisabled(); }

void Collider2D::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<Collider2D>("Collider2D").Field("offset", &Collider2D::offset).Field("isTrigger", &Collider2D::isTrigger);
}

}  // namespace engine
