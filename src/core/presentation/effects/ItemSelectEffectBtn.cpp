/*
 * Ties one handler to whichever input the object has, a Button's click or else a PointerDown
 * trigger added on demand, and the handler moves the shared highlight to this item.
 */
#include "src/core/presentation/effects/ItemSelectEffectBtn.h"

#include "engine/ui/Button.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/effects/ItemSelectEffectBG.h"

void ItemSelectEffectBtn::OnFirstFrame() {
  if (Button* b = GetObject()->GetComponent<Button>()) {
    b->onClick.AddListener([this] { Click(); }, this);
    // Leaving here keeps an object with a Button from also getting a PointerDown, which would run
    // Click twice for one tap.
    return;
  }
  GetObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener([this] { Click(); }, this);
}

void ItemSelectEffectBtn::Click() {
  ItemSelectEffectBG* highlight = ItemSelectEffectBG::Instance();
  if (!highlight) return;
  highlight->Show(ShowOnParent ? GetTransform()->Parent() : GetTransform());
}

void ItemSelectEffectBtn::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ItemSelectEffectBtn>("ItemSelectEffectBtn")
      .Field("ShowOnParent", &ItemSelectEffectBtn::ShowOnParent)
      .Method("Click", &ItemSelectEffectBtn::Click);
}
