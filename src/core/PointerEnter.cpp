#include "src/core/PointerEnter.h"

void PointerEnter::OnPointerEnter(PointerEventData&) {
  Log::Info("PointerEnter");
  trigger.Invoke();
}
