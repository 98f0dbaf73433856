#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// Back-and-forth drift around its place, each axis in a chain of its own.
class UIMoveAnim : public Component {
 public:
  float OffsetY = 25;
  float startY = 0;
  float endY = 0;
  float OffsetX = 0;
  float startX = 0;
  float endX = 0;
  float timeMin = 3;
  float timeMax = 5;
  bool StartTop = true;
  bool StartLeft = true;
  Tween tweener;  // the newest leg of either chain
  bool turnChangeAngle = false;  // face the way of horizontal travel
  bool AutoStart = true;
  bool isLoop = true;
  Vec3 defLocalPos;
  Vec3 defAngle;

  void OnFirstFrame() override;
  // Replaces both running chains.
  void Play();
  // Ends both chains where they are.
  void Stop();
  void BackDefPos();
  void FlowTop();
  void FlowDown();
  void FlowLeft();
  void FlowRight();

  static void Register();

 private:
  void LegY(float to, bool thenDown);
  void LegX(float to, bool thenRight);
  Tween chainY_, chainX_;
};
