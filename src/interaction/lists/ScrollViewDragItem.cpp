/*
 * Carries a pulled-out copy and reports both ends of its drag. SetActive starts the drag and sends
 * the start message, OnFrame keeps the copy under the finger, and the first frame with the finger
 * up calls DragEnd, which sends the end message.
 */
#include "src/interaction/lists/ScrollViewDragItem.h"

void ScrollViewDragItem::OnCreated() {
  PulledCopy::OnCreated();
  dragStartMsg.value.Reset(GetObject());
  dragEndMsg.value.Reset(GetObject());
}

void ScrollViewDragItem::SetActive() {
  isActive = true;
  // Set again before the send, since the owning list may have replaced the whole message after
  // OnCreated.
  dragStartMsg.value.Reset(GetObject());
  dragStartMsg.SendMessage();
}

void ScrollViewDragItem::OnFrame() {
  if (isActive && !FollowFinger()) DragEnd();
}

void ScrollViewDragItem::DragEnd() {
  isActive = false;
  dragEndMsg.value.Reset(GetObject());
  dragEndMsg.SendMessage();
}

void ScrollViewDragItem::Register() {
  using C = ScrollViewDragItem;
  TypeRegistry::Get()
      .ComponentType<C>("ScrollViewDragItem")
      .Field("isActive", &C::isActive)
      .Field("defPos", &C::defPos)
      .Field("lastPos", &C::lastPos)
      .Field("id", &C::id)
      .Field("groupId", &C::groupId)
      .Field("dragStartMsg", &C::dragStartMsg)
      .Field("dragEndMsg", &C::dragEndMsg)
      .Method("SetActive", &C::SetActive)
      .Method("DragEnd", &C::DragEnd);
}
