#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// Picks among transforms by visibility, and converts between object and transform lists.
class TransformTools {
 public:
  // The first entry that is active itself and has no canvas group or one with alpha above 0.3.
  static Transform* GetActiveTran(const std::vector<Transform*>& trans);
  // The same over the direct children.
  static Transform* GetActiveTran(Transform* parentTran);
  // Absent entries are dropped, so the result can be shorter.
  static std::vector<Transform*> GameObject2Tran(const std::vector<SceneObject*>& gos);
  static std::vector<SceneObject*> Tran2GameObject(const std::vector<Transform*>& trans);
};
