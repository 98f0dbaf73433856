#pragma once
#include "src/core/EngineUse.h"

// Restarts the path on the same object each time it ends.
class UIMovePathAutoLoop : public Component {
 public:
  void Restart();
  void OnFirstFrame() override;

  static void Register();
};
