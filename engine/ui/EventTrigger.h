/*
 * Forwards pointer events to callback lists, one list for each handler interface it implements.
 * The overrides do nothing but invoke their list with the event they were given, so the component
 * filters nothing and keeps no state between events. A new kind of event needs its interface, a
 * list, an override and a field in Register.
 */
#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/object/Component.h"
#include "engine/reflect/CallbackList.h"

namespace engine {

// Pointer steps on its object raised as callback lists bound in scene data. Like any drag handler,
// it takes drags for its object.
class EventTrigger : public Component,
                     public PressHandler,
                     public ReleaseHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public ClickHandler,
                     public DragBeginHandler,
                     public DragHandler,
                     public DragEndHandler,
                     public DropHandler {
 public:
  // The argument type is a reference, so callbacks work on the caller's event data and not on a
  // copy.
  CallbackList<PointerEventData&> onPress, onRelease, onEnter, onExit, onClick, onDragBegin, onDrag, onDragEnd,
      onDrop;

  void OnPress(PointerEventData& d) override { onPress.Invoke(d); }
  void OnRelease(PointerEventData& d) override { onRelease.Invoke(d); }
  void OnPointerEnter(PointerEventData& d) override { onEnter.Invoke(d); }
  void OnPointerExit(PointerEventData& d) override { onExit.Invoke(d); }
  void OnClick(PointerEventData& d) override { onClick.Invoke(d); }
  void OnDragBegin(PointerEventData& d) override { onDragBegin.Invoke(d); }
  void OnDrag(PointerEventData& d) override { onDrag.Invoke(d); }
  void OnDragEnd(PointerEventData& d) override { onDragEnd.Invoke(d); }
  void OnDrop(PointerEventData& d) override { onDrop.Invoke(d); }

  static void Register();
};

}  // namespace engine
