#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/object/Component.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/CallbackList.h"

namespace engine {

class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };

// A scroll view: content moved inside a viewport by dragging, with inertia and an elastic pull back
// at the edges. Game classes derive from it; overrides of the pointer steps and OnAfterFrame call these.
class ScrollRect : public Component,
                   public PotentialDragHandler,
                   public DragBeginHandler,
                   public DragHandler,
                   public DragEndHandler,
                   public ScrollHandler {
 public:
  Ref<UIRect> content;
  Ref<UIRect> viewport;  // none: the scroll view's own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  CallbackList<Vec2> onValueChanged;

  // 0 at the left or bottom of the content, 1 at the right or top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 v);
  float HorizontalNormalizedPosition() const;
  float VerticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  void SetVerticalNormalizedPosition(float v);
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  bool IsDragging() const { return dragging_; }
  // The viewport, else the scroll view's own rectangle.
  UIRect* ViewRect() const;
  void StopMovement() { velocity_ = {}; }

  void OnPotentialDrag(PointerEventData& data) override;
  void OnDragBegin(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnDragEnd(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override;

  static void Register();

 protected:
  void UpdateBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  void UpdateScrollbars(Vec2 offset);
  void LinkScrollbars();
  void UnlinkScrollbars();

  Vec2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  Vec2 prevPosition_;
  Rect prevViewBounds_, prevContentBounds_;
  bool hasPrev_ = false;
  mutable Rect viewBounds_, contentBounds_;
  Ref<Scrollbar> linkedH_, linkedV_;
  uint64_t linkH_ = 0, linkV_ = 0;
};

}  // namespace engine
