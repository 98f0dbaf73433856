#pragma once
#include "src/core/EngineUse.h"

// Authoring: flattens its object and every descendant onto local z 0.
class PositionZ20 : public Component {
 public:
  void Run();

  static void Register();
};
