#pragma once
#include "src/core/EngineUse.h"

// Seen while the scene is built, hidden the moment the game makes it.
class DisplayInEditor : public Component {
 public:
  void OnCreated() override;

  static void Register();
};
