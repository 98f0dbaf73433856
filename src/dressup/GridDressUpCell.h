#pragma once
#include "src/core/EngineUse.h"

// A grid cell's icon lives under its child "slot" (made on demand): the old icons are destroyed at
// once, last first, and a copy of the template (when given) is put in at (0, 0), scale 1.
// Answers the new icon; none without a cell or a template.
SceneObject* PutIconInSlot(Transform* cell, SceneObject* prefab);
