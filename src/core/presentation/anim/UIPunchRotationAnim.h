#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// A wobble now and then: a rotation punch, then a pause of 3 to 5 s, for ever.
class UIPunchRotationAnim : public Component {
 public:
  Tween tweener;
  bool autoStart = true;

  void OnFirstFrame() override;
  // Replaces a running wobble.
  void Punch(float delay);
  // Ends the wobble and its repeats.
  void Stop();

  static void Register();
};
