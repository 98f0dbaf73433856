#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A circle around the offset; its world radius follows the larger of the two scale factors.
class CircleCollider : public Collider2D {
 public:
  float radius = 0.5f;

  static void Register();

 protected:
  void BuildShape(const Mat4& m, Shape2D& out) const override;
  bool ShapeChanged() const override { return radius != built_; }

 private:
  mutable float built_ = -1;
};

}  // namespace engine
