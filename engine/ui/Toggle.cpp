/*
 * Flips a flag on each click that is allowed, and shows it through the alpha of a graphic's tint.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) {
    // Only alpha is replaced, so the tint's colour survives being switched off and on.
    Color t = g->Tint();
    t.a = isOn_ ? 1.0f : 0.0f;
    g->SetTint(t);
  }
}

void Toggle::OnClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnCreated() {
  Selectable::OnCreated();
  ShowGraphic();
}

void Toggle::Register() {
  // Writing the isOn property is silent, while the SetIsOn method notifies.
  TypeRegistry::Get()
      .ComponentType<Toggle, Selectable>("Toggle")
      .Field("graphic", &Toggle::graphic)
      .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
