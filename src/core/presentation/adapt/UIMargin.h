#pragma once
#include "src/core/Direction.h"
#include "engine/ui/CanvasScaler.h"
#include "src/core/EngineUse.h"

// Steps an element away from its screen edge on a notched screen: 64 units, 25 from the top. After a
// resize the step follows the new screen (taken back, or made, when the notch rule turns).
class UIMargin : public Component, public engine::ScreenFit {
 public:
  Direction direction = Direction::Up;

  void OnFirstFrame() override;
  void RefitToScreen() override;
  bool IsBangScreen() const;

  static void Register();

 private:
  // The step applied to the anchored position now.
  Vec2 Step() const;
  Vec2 applied_;
};
