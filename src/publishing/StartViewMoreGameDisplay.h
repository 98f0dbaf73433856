#pragma once
#include "src/core/EngineUse.h"

// The start view's more-games part: the game centre's button, or the domestic animated button.
class StartViewMoreGameDisplay : public Component {
 public:
  void OnFirstFrame() override;
  static void Register();
};
