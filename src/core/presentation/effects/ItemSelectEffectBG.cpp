/*
 * Instantiates the shared highlight for this class and registers it, with the template's member
 * bodies coming from the .inl.
 */
#include "src/core/presentation/effects/ItemSelectEffectBG.h"

#include "src/core/presentation/effects/ItemSelectHighlight.inl"

template class ItemSelectHighlight<ItemSelectEffectBG>;

void ItemSelectEffectBG::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // Show is overloaded, so the cast picks the form taking only a parent.
  r.ComponentType<ItemSelectEffectBG>("ItemSelectEffectBG")
      .Method("Show", static_cast<void (ItemSelectEffectBG::*)(Transform*)>(&ItemSelectEffectBG::Show))
      .Method("ShowParticle", &ItemSelectEffectBG::ShowParticle);
}
