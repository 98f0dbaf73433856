#pragma once
#include <vector>

#include "src/core/EngineUse.h"

class VectorTools {
 public:
  // The entry nearest to selfTran by world distance among those that carry a 2D collider; the
  // earlier of equals wins; none when no entry carries one.
  static Transform* GetClosestTran(Transform* selfTran, const std::vector<Transform*>& transforms);
};
