/*
 * The bus calls OnEvent, which forwards to the virtual OnScreenShotEvent, so a subclass can
 * replace the reaction and leave the subscription alone.
 */
#pragma once
#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/dressup/ScreenShotEvent.h"

// Listens to the photo-mode event while enabled.
class MyScreenShotEventBase : public Component, public EventListener<ScreenShotEvent> {
 public:
  void OnEvent(const ScreenShotEvent& e) override { OnScreenShotEvent(e); }
  virtual void OnScreenShotEvent(const ScreenShotEvent& e);

  void OnEnabled() override;
  void OnDisabled() override;

  static void Register();
};
