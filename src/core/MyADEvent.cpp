#include "src/core/MyADEvent.h"

#include "engine/tween/EventBus.h"
#include "src/core/EngineUse.h"

namespace {
MyADEvent& LastEvent() {
  static MyADEvent e;
  return e;
}
}  // namespace

void MyADEvent::Trigger(std::string_view name) {
  MyADEvent e{std::string(name)};
  LastEvent() = e;
  engine::EventBus::Broadcast(e);
}

const MyADEvent& MyADEvent::Last() { return LastEvent(); }

void MyADEvent::ResetStatics() { LastEvent() = MyADEvent{}; }

void MyADEvent::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.RecordType<MyADEvent>("MyADEvent").Field("EventName", &MyADEvent::EventName);
}
