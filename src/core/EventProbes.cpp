#include "src/core/EventProbes.h"

void SendTest::OnFirstFrame() {
  Log::Info(" Send message");
  NamedEvent::Trigger("Test message！");
}

void ReceiveTest::OnEvent(const NamedEvent& e) { Log::Info(" Receive message: " + e.EventName); }
