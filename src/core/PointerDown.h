#pragma once
#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"

// Turns every press on its object into the plain event trigger, after the button sound.
class PointerDown : public Component, public PressHandler {
 public:
  CallbackList<> trigger;

  void OnPress(PointerEventData& data) override;

  static void Register();
};
