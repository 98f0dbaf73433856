/*
 * Supplies a random offset within a square, with depth left at 0, and a delayed success effect on
 * an item that is looked up immediately.
 */
#include "src/interaction/tools/PourHelpers.h"

#include "engine/time/Random.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/particles/ParticleManager.h"

namespace pourkit {

Vec3 Scatter(float offset) { return {Random::Range(-offset, offset), Random::Range(-offset, offset), 0}; }

void ShowResult(const Ref<Transform>& item, float after) {
  Transform* t = item.Get();
  MySuperInvoke::Run(t, after, [t] { ParticleManager::SmallSuccess(t, true, true); });
}

}  // namespace pourkit
