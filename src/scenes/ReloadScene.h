#pragma once
#include "src/core/EngineUse.h"

// A button that reloads the active scene through the scene transition's own fade, without the loader's
// panels or ad hooks.
class ReloadScene : public Component {
 public:
  void OnFirstFrame() override;
  void Reload();

  static void Register();
};
