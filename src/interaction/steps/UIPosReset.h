#pragma once
#include "engine/tween/Tween.h"
#include "src/interaction/steps/UIInteractiveItem.h"

// Moves the step's object to local zero in 0.2 s, then moves on.
class UIPosReset : public UIInteractiveItem {
 public:
  Tween tweener;
  void SetEnable(bool value) override;
  static void Register();
};
