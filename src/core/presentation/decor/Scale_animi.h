#pragma once
#include "src/core/EngineUse.h"

// Pulses its scale down by speeds and back, or with iscolor its image between white and
// half-transparent white.
class Scale_animi : public Component {
 public:
  float m_time = 1;
  Ref<Transform> m_trans;
  float speeds = 0;
  bool iscolor = false;

  void OnFirstFrame() override;
  void MyPingPong(float from, float to);
  void MyPingPongScale(Vec3 from, Vec3 to);
  void PingPongColor(Color from, Color to);

  static void Register();
};
