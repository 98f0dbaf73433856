#pragma once
#include "src/dressup/MyScreenShotEventBase.h"

// Shows its object only in photo mode (IsSameDisplay) or only outside it, once IsActive is set.
class DisplayWithSS : public MyScreenShotEventBase {
 public:
  bool IsActive = false;
  bool IsSameDisplay = false;

  void OnScreenShotEvent(const ScreenShotEvent& e) override;

  static void Register();
};
