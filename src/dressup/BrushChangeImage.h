#pragma once
#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"

// Turns a colour card's finish into a message and an event for the level.
class BrushChangeImage : public Component {
 public:
  Ref<Transform> ImageTrigger;
  MyMessage finMsg;
  CallbackList<> finEvent;

  void OnFirstFrame() override;
  void Finish();
  static void Register();
};
