#pragma once
#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"

// Turns the pointer entering its object into the plain event trigger.
class PointerEnter : public Component, public PointerEnterHandler {
 public:
  CallbackList<> trigger;

  void OnPointerEnter(PointerEventData& data) override;

  static void Register();
};
