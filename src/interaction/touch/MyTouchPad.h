#pragma once
#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"
#include "src/interaction/PointerWorld.h"

// A rub pad: while the finger that pressed it is down, at most one event per interval, and only after
// that finger moved far enough.
class MyTouchPad : public Component, public PressHandler, public ReleaseHandler {
 public:
  CallbackList<> touchEvent;
  float checkTimeInterval = 0.1f;
  float checkDistanceInterval = 5;
  bool startCheck = false;
  float lastCheckTime = 0;
  Vec3 lastTouchPos;

  void OnPress(PointerEventData& data) override;
  void OnRelease(PointerEventData& data) override;
  void OnFrame() override;

  static void Register();

 private:
  HeldPointer finger_;
};
