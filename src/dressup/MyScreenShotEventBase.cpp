/*
 * Ties the subscription to the enabled state; the base reaction to an event just logs its name.
 */
#include "src/dressup/MyScreenShotEventBase.h"

void MyScreenShotEventBase::OnScreenShotEvent(const ScreenShotEvent& e) { Log::Info(" Receive message: " + e.EventName); }

// A subclass that overrides OnEnabled or OnDisabled has to call these too, or the subscription no
// longer follows its state.
void MyScreenShotEventBase::OnEnabled() { EventBus::AddListener<ScreenShotEvent>(this); }

void MyScreenShotEventBase::OnDisabled() { EventBus::RemoveListener<ScreenShotEvent>(this); }

void MyScreenShotEventBase::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MyScreenShotEventBase>("MyScreenShotEventBase");
}
