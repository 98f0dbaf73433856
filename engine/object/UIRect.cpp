/*
 * Places a rectangle from its anchors, pivot, anchored position and size delta, and writes the
 * result to the local position that Transform works from. Setters change these inputs and end in
 * Relayout, which recomputes size and position and goes on to child rectangles when they may be
 * affected. UpdateFromLocalPosition runs the other way, from a local position back to the anchored
 * one. A rectangle with a root size takes its size from there and keeps its local position.
 */
#include "engine/object/UIRect.h"

#include "engine/object/SceneObject.h"

namespace engine {

UIRect::UIRect() { isRect_ = true; }

Vec2 UIRect::ParentSize() const {
  Transform* p = Parent();
  // Under a plain transform the parent size is 0, so anchors add nothing and the size is just
  // sizeDelta_.
  if (p && p->IsRect()) return static_cast<UIRect*>(p)->size_;
  return {0, 0};
}

Vec2 UIRect::AnchorReference(Vec2 parentSize) const {
  Vec2 parentPivot{0.5f, 0.5f};
  Transform* p = Parent();
  if (p && p->IsRect()) parentPivot = static_cast<UIRect*>(p)->pivot_;
  // Parent space has its origin at the parent's pivot. For a parent 200 wide with pivot 0.5,
  // anchors 0 to 1 and an own pivot of 0.25, the reference x is -100 + 200 * 0.25 = -50.
  Vec2 parentMin = parentSize * -1.0f * parentPivot;
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x, anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return parentMin + parentSize * a;
}

void UIRect::RefreshLayout() { Relayout(false); }

void UIRect::Relayout(bool childrenToo) {
  Vec2 ps = ParentSize();
  // Anchors 0 to 1 in a parent 200 wide with a size delta of -20 give a width of 180.
  Vec2 newSize = hasRootSize_ ? rootSize_ : ps * (anchorMax_ - anchorMin_) + sizeDelta_;
  Vec2 ref = hasRootSize_ ? Vec2{localPosition_.x, localPosition_.y} - anchoredPosition_ : AnchorReference(ps);
  Vec3 newLocal{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
  bool moved = !(newLocal == localPosition_);
  if (!(newSize == size_)) childrenToo = true;
  localPosition_ = newLocal;
  size_ = newSize;
  if (moved) MarkWorldDirty();
  // Children anchor to this rectangle: its size and pivot decide where they sit.
  if (owner_ && childrenToo)
    for (size_t i = 0; i < owner_->children_.size(); ++i) {
      Transform* t = owner_->children_[i]->transform_;
      // A child passes the layout further down only if its own size changes.
      if (t->isRect_) static_cast<UIRect*>(t)->Relayout(false);
    }
}

void UIRect::UpdateFromLocalPosition() {
  if (hasRootSize_) return;
  Vec2 ref = AnchorReference(ParentSize());
  anchoredPosition_ = Vec2{localPosition_.x, localPosition_.y} - ref;
}

void UIRect::SetAnchorMin(Vec2 v) {
  anchorMin_ = v;
  RefreshLayout();
}
void UIRect::SetAnchorMax(Vec2 v) {
  anchorMax_ = v;
  RefreshLayout();
}
void UIRect::SetAnchors(Vec2 mn, Vec2 mx) {
  anchorMin_ = mn;
  anchorMax_ = mx;
  RefreshLayout();
}
void UIRect::SetPivot(Vec2 v) {
  pivot_ = v;
  // The size stays the same, so the children must be asked for explicitly: their reference points
  // depend on this pivot.
  Relayout(true);
}
void UIRect::SetAnchoredPosition(Vec2 v) {
  anchoredPosition_ = v;
  RefreshLayout();
}
void UIRect::SetAnchoredPosition3D(Vec3 v) {
  anchoredPosition_ = {v.x, v.y};
  if (localPosition_.z != v.z) {
    localPosition_.z = v.z;
    // Relayout compares against the z already written here and would not notice the change.
    MarkWorldDirty();
  }
  RefreshLayout();
}
void UIRect::SetSizeDelta(Vec2 v) {
  sizeDelta_ = v;
  RefreshLayout();
}

Vec2 UIRect::OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vec2 UIRect::OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2{1, 1} - pivot_); }

void UIRect::SetOffsetMin(Vec2 v) {
  // Moves the lower corner and keeps the upper one. With anchored 10, size delta 100 and pivot 0.5
  // the offsets are -40 and 60; setting the minimum to -20 gives size delta 80 and anchored 20, so
  // the maximum stays 60.
  Vec2 offset = v - (anchoredPosition_ - sizeDelta_ * pivot_);
  sizeDelta_ -= offset;
  anchoredPosition_ += offset * (Vec2{1, 1} - pivot_);
  RefreshLayout();
}

void UIRect::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - (anchoredPosition_ + sizeDelta_ * (Vec2{1, 1} - pivot_));
  sizeDelta_ += offset;
  anchoredPosition_ += offset * pivot_;
  RefreshLayout();
}

void UIRect::SetSizeWithCurrentAnchors(int axis, float size) {
  Vec2 ps = ParentSize();
  if (axis == 0)
    sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
  RefreshLayout();
}

Rect UIRect::GetRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

std::array<Vec3, 4> UIRect::WorldCorners() const {
  // Corners go from minimum x and y to maximum y, then maximum x, then back to minimum y.
  Rect r = GetRect();
  return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.height, 0}),
          TransformPoint({r.x + r.width, r.y + r.height, 0}), TransformPoint({r.x + r.width, r.y, 0})};
}

bool UIRect::ContainsWorldPoint(Vec3 world) const {
  // Testing in local space takes rotation and scale into account; local z is ignored and the edges
  // count as inside.
  Vec3 local = InverseTransformPoint(world);
  Rect r = GetRect();
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

void UIRect::SetRootSize(Vec2 size) {
  hasRootSize_ = true;
  rootSize_ = size;
  RefreshLayout();
}

}  // namespace engine
