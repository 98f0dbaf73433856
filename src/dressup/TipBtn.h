#pragma once
#include "src/core/EngineUse.h"

// An inert button of the decoration frame's family.
class TipBtn : public Component {
 public:
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }
  static void Register();
};
