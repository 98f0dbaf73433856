/*
 * Sends language events through one shared record, which Trigger renames and then broadcasts.
 */
#include "src/core/MyLanguageEvent.h"

#include "engine/object/EventBus.h"
#include "src/core/CoreState.h"
#include "src/core/EngineUse.h"

MyLanguageEvent& MyLanguageEvent::e() { return CoreState::Get().languageEvent; }

void MyLanguageEvent::UpdateValue() { Trigger("UpdateValue"); }

void MyLanguageEvent::Trigger(const std::string& EventName) {
  MyLanguageEvent& shared = e();
  // The name stays after the broadcast, so e() shows the last event until another Trigger
  // overwrites it.
  shared.EventName = EventName;
  engine::EventBus::Broadcast(shared);
}

void MyLanguageEvent::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<MyLanguageEvent>("MyLanguageEvent").Field("EventName", &MyLanguageEvent::EventName);
}
