/*
 * Reports finger movement frame by frame between press and release, as the difference from the
 * last reported position; frames without movement raise no event.
 */
#include "src/interaction/touch/TouchAreaBase.h"


void TouchAreaBase::OnPress(PointerEventData& data) {
  isStartTouch = true;
  finger_.Take(data);
  // Starting from the press position keeps the gap since the previous touch out of the first
  // movement.
  lastTouchPosition = finger_.Screen();
}

void TouchAreaBase::OnRelease(PointerEventData&) { isStartTouch = false; }

void TouchAreaBase::OnFrame() {
  if (!isStartTouch) return;
  Vec3 now = finger_.Screen();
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
