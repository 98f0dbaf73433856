#pragma once
#include <string>

#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// Hops in place, once or in a loop, with a sound at every looped hop and an optional particle.
class UIJumpAnim : public Component {
 public:
  float durationMin = 1;
  float durationMax = 1;
  float jumpPower = 15;  // height of the hop in local position units
  bool autoStart = true;
  bool isLoop = true;
  Tween tweener;
  Ref<SceneObject> startLiZiPrefab;
  Ref<Transform> liZiExportPos;
  std::string jumpSoundName;

  void OnFirstFrame() override;
  // Replaces a running jump; loops while isLoop, the particle at each landing.
  void Play();
  // One silent hop, the particle at take-off.
  void PlayOneTime();
  // Ends the running jump or loop, the jump at its landing.
  void Stop();

  static void Register();

 private:
  Tween Hop();
  void ShowParticle();
};
