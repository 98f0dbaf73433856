#pragma once
#include "src/core/EngineUse.h"

// A marker of the scene builders; it does nothing.
class HideAnim : public Component {
 public:
  static void Register();
};
