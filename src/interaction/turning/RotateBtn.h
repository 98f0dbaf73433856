#pragma once
#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"
#include "src/interaction/InteractionEvents.h"
#include "src/interaction/PointerWorld.h"

// A knob dragged around a centre at its starting radius; it reports its angle: 0 straight below the
// centre, 90 to its right, -90 to its left, -180 above.
class RotateBtn : public Component, public PressHandler, public ReleaseHandler {
 public:
  Ref<Transform> Center;
  bool startMove = false;
  float distance = 0;
  float angle = 0;
  FloatEvent onValueChanged;

  void ResetPos();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPress(PointerEventData& data) override;
  void OnRelease(PointerEventData& data) override;
  static void Register();

 private:
  HeldPointer finger_;
};
