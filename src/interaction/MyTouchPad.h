#pragma once
#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"

// A rub pad: while held, at most one event per interval, and only after the finger moved far enough.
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
};
