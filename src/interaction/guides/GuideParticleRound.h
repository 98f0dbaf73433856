#pragma once
#include <limits>

#include "src/core/EngineUse.h"

// A ripple: a growing, fading ring copied from the template every interval.
class GuideParticleRound : public Component {
 public:
  Ref<SceneObject> prefab;
  float interval = 0.5f;

  void Play() {}
  void OnFrame() override;
  static void Register();

 private:
  float lastTime = std::numeric_limits<float>::lowest();
};
