#pragma once
#include "src/core/EngineUse.h"

// A spring of the scale on every click of its button.
class BtnClickEffect : public Component {
 public:
  Ref<Transform> target;  // its own transform when unset

  void OnFirstFrame() override;
  void Click();

  static void Register();
};
