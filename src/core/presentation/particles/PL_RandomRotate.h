#pragma once
#include "src/core/EngineUse.h"

// Wobbles towards a random rotation, drawing a new one every rotateEverySecond seconds.
class PL_RandomRotate : public Component {
 public:
  Quat rotTarget;
  float rotateEverySecond = 1;

  void OnFirstFrame() override;
  void OnFrame() override;
  void randomRot();

  static void Register();
};
