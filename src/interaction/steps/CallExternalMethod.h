#pragma once
#include "src/core/MyMessage.h"
#include "src/interaction/steps/UIInteractiveItem.h"

// Sends its message when turned on and waits for GoOn.
class CallExternalMethod : public UIInteractiveItem {
 public:
  MyMessage messageInfo;
  void SetEnable(bool value) override;
  void GoOn() { NextStep(); }
  static void Register();
};
