#pragma once
#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"

// On each dot of a point figure: the pointer reaching the dot lights it and the line to the dot
// before, opens the next dot, and after the last reopens the first so the figure closes.
class Collider_point : public Component, public PointerEnterHandler {
 public:
  CallbackList<> finEvent;

  void Play() {}
  void Finish() { finEvent.Invoke(); }

  void OnFirstFrame() override;
  void OnPointerEnter(PointerEventData& data) override;

  static void Register();

 private:
  void LightLine(int line);
};
