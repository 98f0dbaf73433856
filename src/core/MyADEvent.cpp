/*
 * Stores a copy of each event before broadcasting it, so a listener that asks Last during the
 * broadcast already gets the event being sent.
 */
#include "src/core/MyADEvent.h"

#include "engine/object/EventBus.h"
#include "src/core/CoreState.h"
#include "src/core/EngineUse.h"

void MyADEvent::Trigger(std::string_view name) {
  MyADEvent e{std::string(name)};
  CoreState::Get().lastADEvent = e;
  engine::EventBus::Broadcast(e);
}

const MyADEvent& MyADEvent::Last() { return CoreState::Get().lastADEvent; }

void MyADEvent::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<MyADEvent>("MyADEvent").Field("EventName", &MyADEvent::EventName);
}
