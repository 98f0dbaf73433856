#pragma once
#include "engine/tween/Tween.h"
#include "src/interaction/steps/UIInteractiveItem.h"

// Moves on at once; its scale settings are scene data.
class UIItemScale : public UIInteractiveItem {
 public:
  Vec2 ScaleOld{1, 1};
  Vec2 ScaleNew{1, 1};
  float Time = 0.2f;
  Ease ease = Ease::Linear;
  bool ImmediateFinish = false;
  void Play() override;
  static void Register();
};
