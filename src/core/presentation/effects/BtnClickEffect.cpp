/*
 * Subscribes to the button on its own object at the first frame and springs the target on each
 * click; without a Button only a direct Click has any effect.
 */
#include "src/core/presentation/effects/BtnClickEffect.h"

#include "engine/ui/Button.h"
#include "src/core/presentation/anim/MyUGUI.h"

void BtnClickEffect::OnFirstFrame() {
  if (Button* b = GetObject()->GetComponent<Button>()) b->onClick.AddListener([this] { Click(); }, this);
}

void BtnClickEffect::Click() {
  // The fallback is stored in the field, so later clicks reuse it.
  if (!target) target = GetTransform();
  MyUGUI::Spring(target.Get(), 0.2f);
}

void BtnClickEffect::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<BtnClickEffect>("BtnClickEffect").Field("target", &BtnClickEffect::target).Method("Click", &BtnClickEffect::Click);
}
