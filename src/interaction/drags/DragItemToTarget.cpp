/*
 * Registers the component's four fields by name with the type registry, and adds no behaviour to
 * them.
 */
#include "src/interaction/drags/DragItemToTarget.h"

void DragItemToTarget::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemToTarget>("DragItemToTarget")
      .Field("DragItemGO", &DragItemToTarget::DragItemGO)
      .Field("TargetGO", &DragItemToTarget::TargetGO)
      .Field("TargetGOs", &DragItemToTarget::TargetGOs)
      .Field("particlePrefab", &DragItemToTarget::particlePrefab);
}
