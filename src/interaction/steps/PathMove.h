#pragma once
#include "src/interaction/steps/UIInteractiveItem.h"

// Restarts the path animation of its object and moves on after the path's duration.
class PathMove : public UIInteractiveItem {
 public:
  float duration = -1;
  void Init() override;
  void SetEnable(bool value) override;
  void NextStep() override { UIInteractiveItem::NextStep(); }
  static void Register();
};
