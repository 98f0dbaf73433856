#pragma once
#include "src/core/EngineUse.h"

// Destroys its object `time` seconds of game time after its first frame.
class DestroyByTime : public Component {
 public:
  float time = 1.5f;
  void OnFirstFrame() override { CallLater("DestorySelf", time); }
  void DestorySelf() { Destroy(GetObject()); }

  static void Register();
};
