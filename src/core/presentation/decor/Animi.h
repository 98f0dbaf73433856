#pragma once
#include "src/core/EngineUse.h"

// Bobs its object 10 units up and down and breathes its scale by 0.02, leg after leg, forever.
class Animi : public Component {
 public:
  float m_time = 1;
  Ref<Transform> m_trans;

  void OnFirstFrame() override;
  void MyPingPong(float from, float to);
  void MyPingPongScale(Vec3 from, Vec3 to);
  // A blink loop on the first child; nothing starts it by itself.
  void ZhaYan(float from, float to);

  static void Register();
};
