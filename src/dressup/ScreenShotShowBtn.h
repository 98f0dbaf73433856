#pragma once
#include "src/core/EngineUse.h"

// Opens the scene's photo panel.
class ScreenShotShowBtn : public Component {
 public:
  void ShowScreenShot();

  static void Register();
};
