#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "src/core/EngineUse.h"

// Scales its effects down on tall narrow screens.
class PSScale : public Component {
 public:
  std::vector<Ref<ParticleSystem>> ps;  // scene data; nothing reads it
  float psScaleFloat = 0.1f;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  // Applies the scale again.
  void Play();
  void Finish();

  static void Register();

 private:
  void ResetScale();
};
