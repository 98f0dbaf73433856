#pragma once
#include "src/core/EngineUse.h"

// Reads the screen size into itself and into Globe when it is created.
class ScreenWH : public Component {
 public:
  int width = 0;
  int height = 0;
  void OnCreated() override;
  void GetScreenWH();

  static void Register();
};
