#include "src/dressup/ScreenShotEvent.h"

#include "engine/tween/EventBus.h"
#include "src/core/EngineUse.h"

ScreenShotEvent ScreenShotEvent::e;

void ScreenShotEvent::SendEvent(bool isOpen) { Trigger(isOpen ? kOpen : kClose); }

void ScreenShotEvent::Trigger(const std::string& eventName) {
  e.EventName = eventName;
  engine::EventBus::Broadcast(e);
}

void ScreenShotEvent::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<ScreenShotEvent>("ScreenShotEvent").Field("EventName", &ScreenShotEvent::EventName);
}
