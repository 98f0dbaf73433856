/*
 * Swaps two buttons around a list. A press disables this button, slides it to Targetpos and shows
 * or hides the list; the list display's callback then puts Target in that place, switches it on,
 * and sends this button off and back to its start. That start is the position read in
 * OnFirstFrame.
 */
#include "src/dressup/UpAndDownBtn.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void UpAndDownBtn::OnFirstFrame() {
  vector = GetTransform()->Position();
  GetObject()->GetOrAddComponent<Button>()->onClick.AddListener([this] { Click_(); }, this);
}

void UpAndDownBtn::OnEnabled() {
  // Click_ disables the button against a second press; this makes it usable when it comes round
  // again.
  if (auto* b = GetObject()->GetComponent<Button>()) b->SetEnabled(true);
}

void UpAndDownBtn::OnDisabled() {
  // Before the first frame the start position has not been read, so there is nothing valid to go
  // back to.
  if (HasStarted()) GetTransform()->SetPosition(vector);
}

void UpAndDownBtn::Click_() {
  if (auto* b = GetObject()->GetComponent<Button>()) b->SetEnabled(false);
  Transform* place = Targetpos.Get();
  if (place) Tweens::Move(GetTransform(), place->Position(), kMoveTime);
  SceneObject* list = Class1View.Get();
  auto* display = list ? list->GetComponent<ViewItemDisplay>() : nullptr;
  // The callback runs later, so it holds a Ref and stops if this component has gone by then.
  Ref<UpAndDownBtn> self(this);
  auto swap = [self] {
    if (!self) return;
    SceneObject* other = self->Target.Get();
    Transform* to = self->Targetpos.Get();
    if (other && to) other->GetTransform()->SetPosition(to->Position());
    if (other) other->SetActive(true);
    self->GetObject()->SetActive(false);
    self->GetTransform()->SetPosition(self->vector);
  };
  if (!display) {
    Log::Warning("UpAndDownBtn: no category list display on " + Name());
    return;
  }
  if (isShow) display->Show(swap);
  else display->Hide(swap);
}

void UpAndDownBtn::Register() {
  TypeRegistry::Get()
      .ComponentType<UpAndDownBtn>("UpAndDownBtn")
      .Field("vector", &UpAndDownBtn::vector)
      .Field("Target", &UpAndDownBtn::Target)
      .Field("Targetpos", &UpAndDownBtn::Targetpos)
      .Field("isShow", &UpAndDownBtn::isShow)
      .Field("Class1View", &UpAndDownBtn::Class1View)
      .Field("finEvent", &UpAndDownBtn::finEvent)
      .Method("Click_", &UpAndDownBtn::Click_)
      .Method("Play", &UpAndDownBtn::Play)
      .Method("Finish", &UpAndDownBtn::Finish);
}
