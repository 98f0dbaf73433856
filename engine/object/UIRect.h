#pragma once
#include <array>

#include "engine/object/Transform.h"

namespace engine {

// A transform with anchors, pivot and size: the placement of a UI object inside its parent's rectangle.
// Its local x and y follow from the anchored position and the parent's rectangle.
class UIRect : public Transform {
 public:
  UIRect();

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec3 AnchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 mn, Vec2 mx);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetAnchoredPosition3D(Vec3 v);
  void SetSizeDelta(Vec2 v);
  // Edges relative to the anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Sets the size along one axis (0 x, 1 y), keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in its own local space: min at -pivot * size.
  Rect GetRect() const;
  Vec2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> WorldCorners() const;
  // Whether a world point projects inside the rectangle.
  bool ContainsWorldPoint(Vec3 world) const;

  // For a root rectangle not under another rectangle (a canvas): its size is set directly.
  void SetRootSize(Vec2 size);
  bool HasRootSize() const { return hasRootSize_; }

  // Recomputes this rectangle from its parent and passes the change down.
  void RefreshLayout();
  // Children anchor to this rectangle's size and pivot; they follow when either changes.
  void Relayout(bool childrenToo);

 protected:
  void OnParentLayoutChanged() override { RefreshLayout(); }

 private:
  friend class Transform;
  friend class SceneObject;
  friend class SceneReader;
  friend class ObjectCopier;
  Vec2 ParentSize() const;
  Vec2 AnchorReference(Vec2 parentSize) const;
  void UpdateFromLocalPosition();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  Vec2 size_{100, 100};
  Vec2 rootSize_{};
  bool hasRootSize_ = false;
};

}  // namespace engine
