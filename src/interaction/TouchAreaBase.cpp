/*
 * Turns a held press into movement steps: OnPress notes the pointer position and OnFrame reports
 * the change since the last report until the release. Moving from x 100 to 104 to 110 sends 4,
 * then 6; a still frame sends nothing.
 */
#include "src/interaction/TouchAreaBase.h"

#include "engine/input/Input.h"

void TouchAreaBase::OnPress(PointerEventData&) {
  isStartTouch = true;
  lastTouchPosition = Input::MousePosition();
}

void TouchAreaBase::OnRelease(PointerEventData&) { isStartTouch = false; }

void TouchAreaBase::OnFrame() {
  if (!isStartTouch) return;
  Vec3 now = Input::MousePosition();
  if (now == lastTouchPosition) return;
  OnTouch.Invoke(now - lastTouchPosition);
  lastTouchPosition = now;
}

void TouchAreaBase::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<TouchAreaBase>("TouchAreaBase")
      .Field("isStartTouch", &TouchAreaBase::isStartTouch)
      .Field("lastTouchPosition", &TouchAreaBase::lastTouchPosition)
      .Field("value", &TouchAreaBase::value)
      .Field("OnTouch", &TouchAreaBase::OnTouch);
}
