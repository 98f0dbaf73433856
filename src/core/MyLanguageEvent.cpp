#include "src/core/MyLanguageEvent.h"

#include "engine/host/Engine.h"
#include "engine/tween/EventBus.h"
#include "src/core/EngineUse.h"

MyLanguageEvent MyLanguageEvent::e;

void MyLanguageEvent::UpdateValue() { Trigger("UpdateValue"); }

void MyLanguageEvent::Trigger(const std::string& EventName) {
  e.EventName = EventName;
  engine::EventBus::Broadcast(e);
}

void MyLanguageEvent::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<MyLanguageEvent>("MyLanguageEvent").Field("EventName", &MyLanguageEvent::EventName);
  Engine::AddStaticReset([] { MyLanguageEvent::e = {}; });
}
