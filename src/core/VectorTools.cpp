/*
 * Scans a list once for the collider-bearing transform closest to a given one, keeping the best so
 * far.
 */
#include "src/core/VectorTools.h"

#include <limits>

#include "engine/physics2d/Collider2D.h"

Transform* VectorTools::GetClosestTran(Transform* selfTran, const std::vector<Transform*>& transforms) {
  if (!IsAlive(selfTran)) return nullptr;
  Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Transform* t : transforms) {
    if (!IsAlive(t) || !t->GetObject()->GetComponent<Collider2D>()) continue;
    float d = Vec3::Distance(selfTran->Position(), t->Position());
    // The strict comparison keeps the earlier of two equal distances; the !best test accepts the
    // first candidate whatever its distance.
    if (!best || d < bestDistance) {
      best = t;
      bestDistance = d;
    }
  }
  return best;
}
