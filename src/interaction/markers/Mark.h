#pragma once
#include "src/core/EngineUse.h"

// A position marker.
class Mark : public Component {
 public:
  static void Register();
};
