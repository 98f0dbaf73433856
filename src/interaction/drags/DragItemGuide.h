#pragma once
#include "src/core/EngineUse.h"

// Springs its item every 3 s while no finger is at work: the item asks to be picked up.
class DragItemGuide : public Component {
 public:
  bool isActive = true;
  CallbackList<> finEvent;
  void Play();
  void Finish() { finEvent.Invoke(); }
  void OnFrame() override;
  static void Register();
};
