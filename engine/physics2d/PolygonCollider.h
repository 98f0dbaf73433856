#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// One or more closed paths, concave allowed; a path inside another is a hole.
class PolygonCollider : public Collider2D {
 public:
  const std::vector<std::vector<Vec2>>& Paths() const { return paths_; }
  void SetPaths(std::vector<std::vector<Vec2>> paths);
  void SetPath(int index, std::vector<Vec2> points);
  int PathCount() const { return static_cast<int>(paths_.size()); }

  static void Register();

 protected:
  void BuildShape(const Mat4& m, Shape2D& out) const override;
  bool ShapeChanged() const override { return revision_ != built_; }

 private:
  std::vector<std::vector<Vec2>> paths_{{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}};
  uint64_t revision_ = 1;
  mutable uint64_t built_ = 0;
};

}  // namespace engine
