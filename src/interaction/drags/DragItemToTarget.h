/*
 * Declares a component that only carries object references and overrides no frame hook.
 */
#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// Scene data only.
class DragItemToTarget : public Component {
 public:
  Ref<SceneObject> DragItemGO;
  Ref<SceneObject> TargetGO;
  std::vector<Ref<Transform>> TargetGOs;
  Ref<SceneObject> particlePrefab;
  static void Register();
};
