#pragma once
#include "src/core/EngineUse.h"

// Opens the plug-in's privacy page when its button is clicked.
class YinSiViewOpenBtn : public Component {
 public:
  CallbackList<> finEvent;
  void Play() {}
  void Finish() { finEvent.Invoke(); }
  void OnFirstFrame() override;
  static void Register();
};
