#pragma once
#include "engine/object/UIRect.h"
#include "engine/reflect/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rectangle and a handle, set by pressing
// and dragging along it. onValueChanged is raised only when the value changes.
class Slider : public Selectable, public DragHandler, public PotentialDragHandler {
 public:
  Ref<UIRect> fillRect;
  Ref<UIRect> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  bool wholeNumbers = false;
  CallbackList<float> onValueChanged;

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  float Value() const { return value_; }
  // Kept within the range (and rounded with wholeNumbers).
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPress(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPotentialDrag(PointerEventData& data) override;
  void OnCreated() override;

  static void Register();

 private:
  int Axis() const;
  bool Reversed() const;
  float ClampValue(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(PointerEventData& data);
  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
};

}  // namespace engine
