/*
 * Announces the opening and closing of photo mode through one shared record, whose name is
 * rewritten before each broadcast.
 */
#include "src/dressup/ScreenShotEvent.h"

#include "engine/object/EventBus.h"
#include "src/core/EngineUse.h"
#include "src/dressup/DressupState.h"

ScreenShotEvent& ScreenShotEvent::e() { return DressupState::Get().screenShotEvent; }

void ScreenShotEvent::SendEvent(bool isOpen) { Trigger(isOpen ? kOpen : kClose); }

// The record keeps this name until the next Trigger, so a listener that needs it later should copy
// the string.
void ScreenShotEvent::Trigger(const std::string& eventName) {
  ScreenShotEvent& shared = e();
  shared.EventName = eventName;
  engine::EventBus::Broadcast(shared);
}

void ScreenShotEvent::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<ScreenShotEvent>("ScreenShotEvent").Field("EventName", &ScreenShotEvent::EventName);
}
