/*
 * Passes each bus event from OnEvent to the virtual OnDressUpEvent, which is the handler a derived
 * manager overrides to react to choices.
 */
#pragma once
#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/dressup/DressUpEvent.h"

// Listens to the grid dress-up's choices while enabled.
class DressUpManagerBase : public Component, public EventListener<DressUpEvent> {
 public:
  void OnEvent(const DressUpEvent& e) override { OnDressUpEvent(e); }
  virtual void OnDressUpEvent(const DressUpEvent& e);

  void OnEnabled() override;
  void OnDisabled() override;

  static void Register();
};
