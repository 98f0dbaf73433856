#pragma once
#include "src/core/EngineUse.h"

// Drifts up and sideways at a constant speed, the side drawn once (left 4 chances in 9).
class RanomMove : public Component {
 public:
  float speed = 15;
  int num = 0;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void OnFrame() override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
