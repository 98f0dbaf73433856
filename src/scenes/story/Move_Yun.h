#pragma once
#include "src/core/EngineUse.h"

// A cloud of the story map that rises for m_time seconds, jumps back and rises again, without end.
class Move_Yun : public Component {
 public:
  bool isUp = false;   // scene data; nothing reads it
  float mSpeed = 3;    // scene data; nothing reads it
  float m_time = 20;
  Vec3 Vector3start;

  void OnFirstFrame() override;
  void MyPingPangUp(float target);

  static void Register();
};
