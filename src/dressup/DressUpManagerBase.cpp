/*
 * Subscribes on enable and unsubscribes on disable, so a disabled manager gets no choices; the
 * default handler only logs the event name.
 */
#include "src/dressup/DressUpManagerBase.h"

void DressUpManagerBase::OnDressUpEvent(const DressUpEvent& e) { Log::Info(" Receive message: " + e.EventName); }

void DressUpManagerBase::OnEnabled() { EventBus::AddListener<DressUpEvent>(this); }

void DressUpManagerBase::OnDisabled() { EventBus::RemoveListener<DressUpEvent>(this); }

void DressUpManagerBase::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DressUpManagerBase>("DressUpManagerBase");
}
