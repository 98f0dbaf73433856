/*
 * Declares a component that opens the more-games view from an assigned button.
 */
#pragma once
#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// The map's more-games button.
class MoreGameBtn_huaWeiHaiWai : public Component {
 public:
  Ref<Button> moreGameBtn;
  void Click();
  void OnFirstFrame() override;
  static void Register();
};
