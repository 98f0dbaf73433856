#pragma once
#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"

// A used-up story tool wiggles when tapped, one wiggle at a time.
class ClickRock : public Component, public PressHandler {
 public:
  bool isClick = false;
  CallbackList<> finEvent;

  void OnPress(PointerEventData& data) override;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};
