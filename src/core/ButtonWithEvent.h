#pragma once
#include "src/core/MyMessage.h"

// A button whose click sends clickMsg; code may retarget clickMsg.TargetGO.
class ButtonWithEvent : public Component {
 public:
  MyMessage clickMsg;

  void OnFirstFrame() override;

  static void Register();
};
