#pragma once
#include "engine/ui/Button.h"
#include "src/core/EngineUse.h"

// A squash-and-stretch on its button's click, with the "ok" sound.
class Click_Animi : public Component {
 public:
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void ClickBtn(Button* btn);
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
