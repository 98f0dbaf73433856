#pragma once
#include "src/core/EngineUse.h"

// A word that floats up, fades and goes.
class UIFlowWord : public Component {
 public:
  bool AutoPlay = true;

  void OnFirstFrame() override;
  // Up 500 UI units over 3 s, fading out over the last 0.5 s, then destroyed.
  void Play();

  static void Register();
};
