#pragma once
#include "src/core/Direction.h"
#include "src/interaction/steps/UIInteractiveItem.h"

// Moves the step's object off the screen (isOut) or in from off the screen, then moves on.
class MoveOutScreen : public UIInteractiveItem {
 public:
  Direction direction = Direction::Right;
  bool isOut = true;
  void SetEnable(bool value) override;
  static void Register();
};
