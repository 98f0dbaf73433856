#pragma once
#include "src/core/EngineUse.h"

// The shutter: banner off, a moment later the shutter sound and the capture, then the banner back.
class ScreenShotBtn : public Component {
 public:
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Click();
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
