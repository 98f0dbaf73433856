#pragma once
#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"

// A press-area marker that only logs the pointer entering it.
class GuideClickPos : public Component, public PointerEnterHandler {
 public:
  void OnPointerEnter(PointerEventData& data) override;
  static void Register();
};
