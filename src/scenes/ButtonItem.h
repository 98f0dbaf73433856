#pragma once
#include "src/core/EngineUse.h"

// One layout of a fanned button: its slot along the direction, and whether it shows and takes taps.
struct ButtonDisplayInfo {
  // Which way the pack fans its slots: right, or down.
  enum class Direction { horizonta = 0, vertical = 1 };
  Direction direction = Direction::vertical;
  int index = 0;
  bool isDisplay = false;
};

// A button of the level button pack, with its closed and open layouts.
class ButtonItem : public Component {
 public:
  ButtonDisplayInfo displayInfo1;
  ButtonDisplayInfo displayInfo2;

  static void Register();
};
