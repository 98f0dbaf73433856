#pragma once
#include "engine/fx/ParticleSystem.h"
#include "src/core/EngineUse.h"

// The singing pet: its mouth opens three times and it sparkles, at most once a second.
class LianGePetCtrl : public Component {
 public:
  Ref<SceneObject> zuiGO;
  Ref<ParticleSystem> liZi;
  CallbackList<> finEvent;

  void OnCreated() override;
  void Play();
  void Anim1Time();
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
