#pragma once
#include "src/core/EngineUse.h"

// The anti-addiction button: the plug-in's anti-addiction page.
class FCMBtn : public Component {
 public:
  CallbackList<> finEvent;
  void Cilck();
  void Play() {}
  void Finish() { finEvent.Invoke(); }
  void OnFirstFrame() override;
  static void Register();
};
