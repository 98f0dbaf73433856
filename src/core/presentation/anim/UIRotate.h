#pragma once
#include "src/core/EngineUse.h"

// Endless spin about Z: offsetZ degrees every m_duration seconds, towards decreasing Z.
class UIRotate : public Component {
 public:
  float m_duration = 0.1f;
  float offsetZ = 30;
  bool AutoStart = true;

  void OnFirstFrame() override;
  void PlayAnim();
  void SetSpeedAndRestart(float offsetZ);
  void Stop();

  static void Register();
};
