#pragma once
#include "src/core/EngineUse.h"

// Base of reactions to the carry items' "PickUp" and "PickDown".
class PickUpItemAnimBase : public Component {
 public:
  virtual void PickUp() { Log::Info("PickUp"); }
  virtual void PickDown() { Log::Info("PickDown"); }
  void Play() {}
  static void Register();
};
