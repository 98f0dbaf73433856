#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Layers.h"
#include "engine/physics2d/Shape2D.h"

namespace engine {

// Base of the 2D colliders. The outline follows the object's world position, rotation and scale
// (a UI rectangle's too). Triggers report contacts with any collider; two solid colliders report
// collisions. Nothing moves them: there are no dynamics.
class Collider2D : public Component {
 public:
  Vec2 offset;  // of the outline's centre, in the object's local units
  bool isTrigger = false;

  // The outline in world space, brought up to date with the transform.
  const Shape2D& WorldShape() const;
  // Changes whenever WorldShape builds the outline anew: the same number, the same outline.
  uint64_t ShapeVersion() const { return version_; }
  Rect Bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // Every other live collider on the mask's layers that overlaps this one now, in query order.
  // Empty when this one is disabled or inactive.
  std::vector<Collider2D*> Overlaps(unsigned layerMask = Layers::kDefaultRaycastMask) const;
  bool IsTouching(const Collider2D* other) const;
  // Enabled, on an active object, not destroyed: takes part in contacts and queries.
  bool IsLive() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  static void Register();

 protected:
  // The outline from the local-to-world matrix.
  virtual void BuildShape(const Mat4& m, Shape2D& out) const = 0;
  // Whether the shape's own data changed since the last build (remember it in BuildShape).
  virtual bool ShapeChanged() const = 0;
  static Vec2 Apply(const Mat4& m, Vec2 p) {
    return {m.m[0][0] * p.x + m.m[0][1] * p.y + m.m[0][3], m.m[1][0] * p.x + m.m[1][1] * p.y + m.m[1][3]};
  }

 private:
  mutable Shape2D shape_;
  mutable float matrix_[6] = {};
  mutable Vec2 builtOffset_;
  mutable bool built_ = false;
  mutable uint64_t version_ = 0;
  bool registered_ = false;
};

}  // namespace engine
