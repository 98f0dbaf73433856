/*
 * SendTest triggers a named event, and ReceiveTest, which sits on the event bus while enabled,
 * writes the event's name to the log.
 */
#include "src/core/EventProbes.h"

void SendTest::OnFirstFrame() {
  Log::Info(" Send message");
  NamedEvent::Trigger("Test message！");
}

void ReceiveTest::OnEvent(const NamedEvent& e) { Log::Info(" Receive message: " + e.EventName); }

void SendTest::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<SendTest>("SendTest");
}

void ReceiveTest::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ReceiveTest>("ReceiveTest");
}
