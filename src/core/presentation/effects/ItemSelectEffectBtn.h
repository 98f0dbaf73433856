#pragma once
#include "src/core/EngineUse.h"

// Puts the selection highlight behind its item when clicked or pressed.
class ItemSelectEffectBtn : public Component {
 public:
  bool ShowOnParent = true;  // behind the contents of the parent, else as its own first child

  void OnFirstFrame() override;
  void Click();

  static void Register();
};
