#pragma once
#include "src/core/EngineUse.h"

// The shutter sound, bound to an animation or a button.
class ScreenshotSound : public Component {
 public:
  void Sound();

  static void Register();
};
