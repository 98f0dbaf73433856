/*
 * Declares a panel component that borrows the long-screen rules of ViewDisplayWithADBanner without
 * deriving from it.
 */
#pragma once
#include "src/core/EngineUse.h"
#include "src/publishing/ViewDisplayWithADBanner.h"

// Only the notch allowance, once when the scene starts.
class ViewDisplayWithADBanner2 : public Component {
 public:
  // Recorded in OnCreated and read in OnFirstFrame, so creation must come first.
  Vec2 sizeOld;
  Vec2 anPosOld;
  bool changeV = true;
  bool changeH = true;
  bool changeTop = true;
  bool changeBottom = true;

  static bool IsBangScreen() { return ViewDisplayWithADBanner::IsBangScreen(); }

  void OnCreated() override;
  void OnFirstFrame() override;

  static void Register();
};
