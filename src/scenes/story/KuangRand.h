#pragma once
#include "src/core/EngineUse.h"

// The aroma lamp's recipe frame: draws three different flowers among its first five pictures, shows
// them, and lets the child start with the smallest-numbered one.
class KuangRand : public Component {
 public:
  CallbackList<> finEvent;

  void ShowRand();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
