#pragma once
#include <vector>

#include "src/core/presentation/particles/DIYParticle.h"
#include "src/core/presentation/particles/STypeParticle.h"

// Two mirrored sweeps over a target rectangle, from its top centre to its bottom corners.
class STypeParticleArray : public DIYParticle {
 public:
  Ref<Transform> pos1_1;
  Ref<Transform> pos1_2;
  Ref<Transform> pos2_1;
  Ref<Transform> pos2_2;
  std::vector<Ref<STypeParticle>> particleArray;

  // Every sweep, then the array's own object goes 5 s later.
  void Play();
  // Fits the markers to the target's rectangle first.
  void Play(Transform* target) override;

  static void Register();
};
