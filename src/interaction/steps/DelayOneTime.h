#pragma once
#include "src/interaction/steps/UIInteractiveItem.h"

// Moves on delayTime seconds after it is played (a delayed call that dies with the object).
class DelayOneTime : public UIInteractiveItem {
 public:
  float delayTime = 1;
  void Play() override;
  void NextStep() override { UIInteractiveItem::NextStep(); }
  static void Register();
};
