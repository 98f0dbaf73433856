#pragma once
#include "engine/tween/Tween.h"
#include "src/interaction/steps/UIInteractiveItem.h"

// Fades the step's object out in 0.2 s, then moves on; turned off mid-fade, the fade completes at once.
class UIItemFade : public UIInteractiveItem {
 public:
  float time = 0.5f;  // scene data; the fade takes 0.2 s
  Tween tweener;
  void SetEnable(bool value) override;
  static void Register();
};
