#pragma once
#include "src/core/EngineUse.h"

// Puts its object at its parent's origin when created.
class AwakeStartPos : public Component {
 public:
  void OnCreated() override { GetTransform()->SetLocalPosition({0, 0, 0}); }

  static void Register() { TypeRegistry::Get().ComponentType<AwakeStartPos>("AwakeStartPos"); }
};
