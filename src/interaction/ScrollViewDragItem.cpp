/*
 * Keeps a pulled-out copy under the pointer from SetActive until a frame finds neither a held
 * mouse button nor a touch, then ends the drag through DragEnd. Copies enter one shared static
 * list when they are created, and ClearGroup uses that list to destroy those of one group.
 */
#include "src/interaction/ScrollViewDragItem.h"

#include "engine/input/Input.h"
#include "src/interaction/PointerWorld.h"

void ScrollViewDragItem::OnCreated() {
  defPos = GetTransform()->Position();
  dragStartMsg.value.Reset(GetObject());
  dragEndMsg.value.Reset(GetObject());
  ActiveScrollViewDragItems.emplace_back(this);
}

void ScrollViewDragItem::SetActive() {
  isActive = true;
  dragStartMsg.value.Reset(GetObject());
  dragStartMsg.SendMessage();
}

void ScrollViewDragItem::OnFrame() {
  if (!isActive) return;
  if (Input::GetMouseButton(0) || Input::TouchCount() > 0) {
    Transform* t = GetTransform();
    t->SetPosition(PointerWorld());
    Vec3 local = t->LocalPosition();
    // The pointer's world point may lie at another depth, so the local z is set back to 0 to keep
    // the copy in its parent's plane.
    t->SetLocalPosition({local.x, local.y, 0});
  } else {
    DragEnd();
  }
}

void ScrollViewDragItem::DragEnd() {
  isActive = false;
  dragEndMsg.value.Reset(GetObject());
  dragEndMsg.SendMessage();
}

void ScrollViewDragItem::ClearGroup(const std::string& groupId) {
  auto& list = ActiveScrollViewDragItems;
  // Walking from the end means an erase shifts only entries already visited. Entries whose item is
  // gone are dropped too, whichever group was asked for.
  for (size_t i = list.size(); i-- > 0;) {
    ScrollViewDragItem* item = list[i].Get();
    if (!item) {
      list.erase(list.begin() + static_cast<long>(i));
    } else if (item->groupId == groupId) {
      Destroy(item->GetObject());
      list.erase(list.begin() + static_cast<long>(i));
    }
  }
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
