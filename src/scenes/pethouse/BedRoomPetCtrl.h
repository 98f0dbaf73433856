#pragma once
#include "src/core/EngineUse.h"

// A bedroom object with nothing of its own to do but its finish event.
class BedRoomPetCtrl : public Component {
 public:
  CallbackList<> finEvent;

  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
