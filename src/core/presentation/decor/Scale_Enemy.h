#pragma once
#include "src/core/EngineUse.h"

// A squash along Y (isScaley) or X (isScalex, which wins) driven by game time: index 1 oscillates
// between 1 and 1 - num, any other index settles at 1 - num.
class Scale_Enemy : public Component {
 public:
  float speed = 0;
  float num = 0;
  int index = 0;
  bool isScaley = false;
  bool isScalex = false;
  CallbackList<> finEvent;

  void OnFrame() override;
  // The squash value at game time t.
  float SquashAt(double t) const;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
