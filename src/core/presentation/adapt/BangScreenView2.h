#pragma once
#include "src/core/EngineUse.h"

// Shown only on notched screens.
class BangScreenView2 : public Component {
 public:
  void OnFirstFrame() override;
  bool IsBangScreen() const;

  static void Register();
};
