/*
 * Registers the trigger's callback lists as fields under their own names, so that scene data can
 * bind to them; a list added to the class needs its line here too.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void EventTrigger::Register() {
  TypeRegistry::Get()
      .ComponentType<EventTrigger>("EventTrigger")
      .Field("onPress", &EventTrigger::onPress)
      .Field("onRelease", &EventTrigger::onRelease)
      .Field("onEnter", &EventTrigger::onEnter)
      .Field("onExit", &EventTrigger::onExit)
      .Field("onClick", &EventTrigger::onClick)
      .Field("onDragBegin", &EventTrigger::onDragBegin)
      .Field("onDrag", &EventTrigger::onDrag)
      .Field("onDragEnd", &EventTrigger::onDragEnd)
      .Field("onDrop", &EventTrigger::onDrop);
}

}  // namespace engine
