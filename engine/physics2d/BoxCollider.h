#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A rectangle centred on the offset.
class BoxCollider : public Collider2D {
 public:
  Vec2 size{1, 1};

  static void Register();

 protected:
  void BuildShape(const Mat4& m, Shape2D& out) const override;
  bool ShapeChanged() const override { return size != built_; }

 private:
  mutable Vec2 built_{-1, -1};
};

}  // namespace engine
