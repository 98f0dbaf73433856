#pragma once
#include "engine/ui/CanvasScaler.h"
#include "src/core/EngineUse.h"

// Shown only on notched screens (looked at again after a resize).
class BangScreenView2 : public Component, public engine::ScreenFit {
 public:
  void OnFirstFrame() override;
  void RefitToScreen() override { OnFirstFrame(); }
  bool IsBangScreen() const;

  static void Register();
};
