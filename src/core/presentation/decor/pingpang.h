#pragma once
#include "src/core/EngineUse.h"

// Per-frame sways by game time; the first flag set wins: isScale1, isRot, isScale, isWS, else a
// rocking about the depth axis.
class pingpang : public Component {
 public:
  Vec3 startPosition;
  Vec3 startlocalPosition;
  Quat startRotation;
  bool isWS = false;
  bool isRot = false;
  bool isScale = false;
  bool isScale1 = false;
  int index = 0;
  float speed = 0;

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();
};
