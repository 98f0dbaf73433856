#pragma once
#include "engine/object/UIRect.h"
#include "engine/reflect/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A bar whose handle shows a value 0..1 and the visible share of a scroll view; dragging the handle
// (or pressing beside it) sets the value. A scroll view linked to it follows its value and sets it back.
class Scrollbar : public Selectable, public DragBeginHandler, public DragHandler, public PotentialDragHandler {
 public:
  Ref<UIRect> handleRect;
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  int numberOfSteps = 0;
  CallbackList<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float Size() const { return size_; }
  void SetSize(float s);

  void OnPress(PointerEventData& data) override;
  void OnDragBegin(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPotentialDrag(PointerEventData& data) override;
  void OnCreated() override;

  static void Register();

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  int Axis() const;
  bool Reversed() const;
  float value_ = 0;
  float size_ = 0.2f;
  Vec2 offset_;
};

}  // namespace engine
