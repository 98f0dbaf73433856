/*
 * Keeps a value within a range and shows it by anchoring a fill and a handle. A press or drag
 * becomes a share of the track's length, then a value through SetNormalizedValue, and reaches Set,
 * where it is limited, stored, drawn and announced. Direction matters only when converting between
 * that share and the screen, so stored values do not depend on it.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RectUtility.h"

namespace engine {

int Slider::Axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float v) const {
  // Sorting the ends lets a minimum above the maximum still form a valid range for the clamp.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = Mathf::Round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  float c = ClampValue(v);
  // Compares the limited value, so dragging on past an end raises no further callbacks.
  if (c == value_) return;
  value_ = c;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  if (v == minValue_) return;
  minValue_ = v;
  // Brings the old value into the new range, and notifies only if that moved it.
  Set(value_, true);
  // Set returns early when the value is unchanged, yet its share of the range has moved: 5 in
  // 0..10 is at 0.5, but in 0..20 at 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  if (v == maxValue_) return;
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  // An empty range has no meaningful share; 0 avoids dividing by its width.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::UpdateVisuals() {
  float n = NormalizedValue();
  int axis = Axis();
  bool reverse = Reversed();
  if (UIRect* f = fillRect.Get()) {
    Vec2 mn{0, 0}, mx{1, 1};
    // The fill grows from the end where the value is lowest: at 0.3 it spans 0..0.3, or 0.7..1
    // when reversed.
    if (reverse)
      (axis == 0 ? mn.x : mn.y) = 1 - n;
    else
      (axis == 0 ? mx.x : mx.y) = n;
    f->SetAnchors(mn, mx);
  }
  if (UIRect* h = handleRect.Get()) {
    // Both anchors meet at p along the axis and stretch across the other one.
    float p = reverse ? 1 - n : n;
    if (axis == 0)
      h->SetAnchors({p, 0}, {p, 1});
    else
      h->SetAnchors({0, p}, {1, p});
  }
}

void Slider::UpdateDrag(PointerEventData& data) {
  UIRect* area = nullptr;
  // The track is the rectangle the handle is anchored in, so pointer and handle agree; the fill's
  // parent serves when there is no handle.
  if (UIRect* h = handleRect.Get(); h && h->Parent() && h->Parent()->IsRect()) area = h->Parent()->AsRect();
  if (!area)
    if (UIRect* f = fillRect.Get(); f && f->Parent() && f->Parent()->IsRect()) area = f->Parent()->AsRect();
  if (!area) return;
  Vec2 local;
  if (!RectUtility::ScreenPointToLocalPointInRectangle(area, data.position, data.PressEventCamera(), local)) return;
  Rect r = area->GetRect();
  bool across = Axis() == 0;
  float size = across ? r.width : r.height;
  if (size <= 0) return;
  // With r.x = -50, width 200 and local.x = 0, t is 50 / 200 = 0.25, or 0.75 when reversed.
  float t = Mathf::Clamp01((across ? local.x - r.x : local.y - r.y) / size);
  SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPress(PointerEventData& data) {
  Selectable::OnPress(data);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data);
}

void Slider::OnPotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnCreated() {
  Selectable::OnCreated();
  // Settles the directly written fields without raising onValueChanged.
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<SliderDirection>("SliderDirection",
                              {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
  r.ComponentType<Slider, Selectable>("Slider")
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      // Read as written and settled once the slider is created, so their order in a file does not matter.
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
