#include "src/core/ButtonWithEvent.h"

#include "engine/ui/Button.h"

void ButtonWithEvent::OnFirstFrame() {
  // The button's enabled state is the scene's to decide.
  Button* button = GetObject()->GetOrAddComponent<Button>();
  button->onClick.AddListener([this] { clickMsg.SendMessage(); }, this);
}

void ButtonWithEvent::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ButtonWithEvent>("ButtonWithEvent").Field("clickMsg", &ButtonWithEvent::clickMsg);
}
