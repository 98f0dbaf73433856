#pragma once
#include "engine/fx/ParticleSystem.h"
#include "src/core/MyMessage.h"

// Shows or hides a target behind a puff of smoke, then sends finMsg.
class DisplayWithSmoke : public Component {
 public:
  Ref<Transform> targetTran;
  MyMessage finMsg;
  Ref<ParticleSystem> smokeParticle;

  void SmokeShow();
  void SmokeHide();
  void ShowSmokeParticle();

  static void Register();

 private:
  void Smoke(float alpha);
};
