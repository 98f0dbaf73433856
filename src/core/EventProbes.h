#pragma once
#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"

// Probes of the event manager: one sends a named game event on its first frame, the other logs
// every one it hears while enabled.
class SendTest : public Component {
 public:
  void OnFirstFrame() override;

  static void Register();
};

class ReceiveTest : public Component, public EventListener<NamedEvent> {
 public:
  void OnEnabled() override { EventBus::AddListener<NamedEvent>(this); }
  void OnDisabled() override { EventBus::RemoveListener<NamedEvent>(this); }
  void OnEvent(const NamedEvent& e) override;

  static void Register();
};
