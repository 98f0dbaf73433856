/*
 * Logs the pointer's entry and invokes the listeners of trigger; the event data is not passed on.
 */
#include "src/core/PointerEnter.h"

void PointerEnter::OnPointerEnter(PointerEventData&) {
  Log::Info("PointerEnter");
  trigger.Invoke();
}

void PointerEnter::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<PointerEnter>("PointerEnter").Field("trigger", &PointerEnter::trigger);
}
