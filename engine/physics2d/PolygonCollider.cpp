/*
 * Holds a polygon's local paths and turns them into an outline through a matrix; setters raise a
 * revision that each build copies, so a mismatch marks the outline stale.
 */
#include "engine/physics2d/PolygonCollider.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void PolygonCollider::SetPaths(std::vector<std::vector<Vec2>> paths) {
  paths_ = std::move(paths);
  ++revision_;
}

void PolygonCollider::SetPath(int index, std::vector<Vec2> points) {
  if (index < 0) return;
  // Any gap is filled with empty paths, which BuildShape skips: index 3 on a single path leaves 1
  // and 2 empty.
  if (static_cast<size_t>(index) >= paths_.size()) paths_.resize(static_cast<size_t>(index) + 1);
  paths_[static_cast<size_t>(index)] = std::move(points);
  ++revision_;
}

void PolygonCollider::BuildShape(const Mat4& m, Shape2D& out) const {
  out.ClearPaths();
  for (auto& path : paths_) {
    if (path.size() < 3) continue;  // no area
    for (Vec2 p : path) out.points.push_back(Apply(m, offset + p));
    out.EndPath();
  }
  out.UpdateBounds();
  built_ = revision_;
}

void PolygonCollider::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<PolygonCollider, Collider2D>("PolygonCollider")
      .Property("paths", &PolygonCollider::Paths, &PolygonCollider::SetPaths);
}

}  // namespace engine
