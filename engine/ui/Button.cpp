/*
 * Raises onClick for a pointer click or a call to Press, unless the button is inactive, disabled
 * or not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Button::OnClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::Register() {
  TypeRegistry::Get().ComponentType<Button, Selectable>("Button").Field("onClick", &Button::onClick).Method(
      "Press", &Button::Press);
}

}  // namespace engine
