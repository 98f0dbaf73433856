#pragma once
#include "src/core/EngineUse.h"

// A guide particle switched on and off; nothing without liZi.
class ParticleGuide : public Component {
 public:
  Ref<SceneObject> liZi;

  void Play();
  void Stop();
  // Answers the message "AnimPlay" without effect.
  void AnimPlay() {}

  static void Register();
};
