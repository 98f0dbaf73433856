#pragma once
#include "src/core/Direction.h"
#include "src/core/EngineUse.h"

// Steps an element away from its screen edge on a notched screen: 64 units, 25 from the top.
class UIMargin : public Component {
 public:
  Direction direction = Direction::Up;

  void OnFirstFrame() override;
  bool IsBangScreen() const;

  static void Register();
};
