/*
 * Maps a value in 0..1 and a handle size to the handle's anchors, and pointer positions back to a
 * value. Presses and drags end in SetValue, which clamps, snaps, redraws and then notifies;
 * SetSize and SetValueWithoutNotify redraw silently. OnPress records where the handle was taken
 * and OnDrag subtracts it, so a press has to come before its drags.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RectUtility.h"

namespace engine {

int Scrollbar::Axis() const {
  return direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
  return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::Set(float v, bool notify) {
  v = Mathf::Clamp01(v);
  // With 5 steps the values are 0, 0.25, 0.5, 0.75 and 1: 0.6 gives 2.4, rounds to 2 and becomes
  // 0.5. The comparison comes after snapping, so dragging within one step raises nothing.
  if (numberOfSteps > 1) v = Mathf::Round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
  s = Mathf::Clamp01(s);
  if (s == size_) return;
  size_ = s;
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  UIRect* h = handleRect.Get();
  if (!h) return;
  // The handle travels only over what its size leaves free: size 0.2 and value 0.5 give 0.4..0.6,
  // and value 1 gives 0.8..1.
  float start = value_ * (1 - size_);
  if (Reversed()) start = 1 - start - size_;
  Vec2 mn{0, 0}, mx{1, 1};
  if (Axis() == 0) {
    mn.x = start;
    mx.x = start + size_;
  } else {
    mn.y = start;
    mx.y = start + size_;
  }
  h->SetAnchors(mn, mx);
}

void Scrollbar::OnPress(PointerEventData& data) {
  Selectable::OnPress(data);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  UIRect* h = handleRect.Get();
  UIRect* area = h && h->Parent() && h->Parent()->IsRect() ? h->Parent()->AsRect() : nullptr;
  if (!area) return;
  // A press on the handle keeps where it was taken; beside it, the handle jumps there.
  offset_ = {};
  if (RectUtility::RectangleContainsScreenPoint(h, data.position, data.PressEventCamera())) {
    Vec2 local;
    if (RectUtility::ScreenPointToLocalPointInRectangle(h, data.position, data.PressEventCamera(), local))
      offset_ = local - h->GetRect().Center();
    return;
  }
  // With a zero offset, the drag code centres the handle on the pointer.
  OnDrag(data);
}

void Scrollbar::OnDragBegin(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  UIRect* h = handleRect.Get();
  UIRect* area = h && h->Parent() && h->Parent()->IsRect() ? h->Parent()->AsRect() : nullptr;
  if (!area) return;
  Vec2 local;
  if (!RectUtility::ScreenPointToLocalPointInRectangle(area, data.position, data.PressEventCamera(), local)) return;
  Rect r = area->GetRect();
  Vec2 corner = local - offset_ - Vec2{r.x, r.y};
  float length = Axis() == 0 ? r.width : r.height;
  float handleLength = length * size_;
  float free = length - handleLength;
  // A handle as long as its area has no travel, and the division below would be by zero.
  if (free <= 0) return;
  // For length 100 and size 0.2 the handle is 20 and the free travel 80, so a pointer at 50 gives
  // (50 - 10) / 80 = 0.5. Past the ends the result leaves 0..1, and Set clamps it.
  float pos = ((Axis() == 0 ? corner.x : corner.y) - handleLength * 0.5f) / free;
  SetValue(Reversed() ? 1 - pos : pos);
}

void Scrollbar::OnPotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnCreated() {
  Selectable::OnCreated();
  // Registered fields write value_ and size_ directly, past the setters, so their range is
  // enforced here.
  value_ = Mathf::Clamp01(value_);
  size_ = Mathf::Clamp01(size_);
  UpdateVisuals();
}

void Scrollbar::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<ScrollbarDirection>("ScrollbarDirection",
                                 {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
  r.ComponentType<Scrollbar, Selectable>("Scrollbar")
      .Field("handleRect", &Scrollbar::handleRect)
      .Field("direction", &Scrollbar::direction)
      .Field("numberOfSteps", &Scrollbar::numberOfSteps)
      .Field("value", &Scrollbar::value_)
      .Field("size", &Scrollbar::size_)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Method("SetValue", &Scrollbar::SetValue);
}

}  // namespace engine
