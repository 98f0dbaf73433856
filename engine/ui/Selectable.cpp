/*
 * Derives one tint from the control's state and gives it to the target graphic. Pointer events
 * only set pressed_ or hovered_ and call UpdateTint, which skips the write when the colour equals
 * shownTint_. Subclasses that override the press or creation step call the base one to keep this
 * working.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(owner_); }

void Selectable::OnCreated() {
  // A graphic that was set explicitly is kept; otherwise the one on the same object is used.
  if (!targetGraphic.WasSet() && owner_) targetGraphic.Reset(owner_->GetComponent<Graphic>());
}

void Selectable::OnEnabled() { UpdateTint(); }

void Selectable::OnDisabled() {
  // Cleared so that a control disabled in mid-press does not come back pressed.
  pressed_ = hovered_ = false;
  if (Graphic* g = targetGraphic.Get()) g->SetTint(Color::White());
  // No ordinary tint equals this, so the next UpdateTint writes its colour over the white set
  // above.
  shownTint_ = {-1, -1, -1, -1};
}

// Catches changes that no pointer event reports, such as interactable or a canvas group being
// switched.
void Selectable::OnAfterFrame() { UpdateTint(); }

void Selectable::UpdateTint() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  Color c = normalColor;
  // The order is the priority: disabled wins over pressed, and pressed over hovered.
  if (!IsInteractable())
    c = disabledColor;
  else if (pressed_)
    c = pressedColor;
  else if (hovered_)
    c = highlightedColor;
  c = c * colorMultiplier;
  if (c == shownTint_) return;
  shownTint_ = c;
  g->SetTint(c);
}

void Selectable::OnPress(PointerEventData&) {
  pressed_ = true;
  UpdateTint();
}

void Selectable::OnRelease(PointerEventData&) {
  pressed_ = false;
  UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  UpdateTint();
}

void Selectable::Register() {
  TypeRegistry::Get()
      .ComponentType<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("colorMultiplier", &Selectable::colorMultiplier);
}

}  // namespace engine
