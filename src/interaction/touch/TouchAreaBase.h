#pragma once
#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"
#include "src/interaction/InteractionEvents.h"
#include "src/interaction/PointerWorld.h"

// A touch area that reports, every frame the finger that pressed it moved, the movement in screen pixels.
class TouchAreaBase : public Component, public PressHandler, public ReleaseHandler {
 public:
  bool isStartTouch = false;
  Vec3 lastTouchPosition;
  float value = 1;
  MyTouchEvent OnTouch;

  void OnPress(PointerEventData& data) final;
  void OnRelease(PointerEventData& data) final;
  void OnFrame() override;

  static void Register();

 private:
  HeldPointer finger_;
};
