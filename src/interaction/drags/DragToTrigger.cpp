/*
 * Registers the component's fields and its check by name.
 */
#include "src/interaction/drags/DragToTrigger.h"

void DragToTrigger::Register() {
  // TriggerCheck is overloaded, so the cast picks the version without parameters.
  TypeRegistry::Get()
      .ComponentType<DragToTrigger>("DragToTrigger")
      .Field("Point", &DragToTrigger::Point)
      .Field("isDraging", &DragToTrigger::isDraging)
      .Field("castLayerMask", &DragToTrigger::castLayerMask)
      .Method("TriggerCheck", static_cast<void (DragToTrigger::*)()>(&DragToTrigger::TriggerCheck));
}
