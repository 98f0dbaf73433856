/*
 * A press plays the click sound, logs the object's name and then invokes the listeners, in that
 * order.
 */
#include "src/core/PointerDown.h"

#include "src/core/MyPlaySound.h"

void PointerDown::OnPress(PointerEventData&) {
  MyPlaySound::Play("click_btn", 0);
  Log::Info("Pointer down " + Name());
  trigger.Invoke();
}

void PointerDown::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<PointerDown>("PointerDown").Field("trigger", &PointerDown::trigger);
}
