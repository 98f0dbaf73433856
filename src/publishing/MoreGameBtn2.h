#pragma once
#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// The second more-games slot of the start canvases.
class MoreGameBtn2 : public Component {
 public:
  void Click();
  void OnFirstFrame() override;
  static void Register();
};
