#pragma once
#include "src/core/EngineUse.h"

// One sweep: the particles under slot run down from pos1 to pos2's height while swinging across
// the X offset between the two markers, waveCount times in time.
class STypeParticle : public Component {
 public:
  Ref<Transform> slot;
  Ref<Transform> pos1;
  Ref<Transform> pos2;
  float offsetX = 0;
  float time = 2;
  Vec3 posOld;
  int waveCount = 1;

  void OnCreated() override;
  void Play();
  void Reset();

  static void Register();

 private:
  void PlayAll(bool play);
  void Swing(float direction, float delay, float halfTime);
};
