#include "src/core/MyLanguageEvent.h"

#include "engine/tween/EventBus.h"

MyLanguageEvent MyLanguageEvent::e;

void MyLanguageEvent::UpdateValue() { Trigger("UpdateValue"); }

void MyLanguageEvent::Trigger(const std::string& EventName) {
  e.EventName = EventName;
  engine::EventBus::Broadcast(e);
}
