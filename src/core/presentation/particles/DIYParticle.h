#pragma once
#include "src/core/EngineUse.h"

// Base of custom effects played over a target.
class DIYParticle : public Component {
 public:
  virtual void Play(Transform* target) { (void)target; }

  static void Register();
};
