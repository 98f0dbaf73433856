/*
 * Gives the second highlight its own instantiation of the shared template, and with it a separate
 * static instance, then registers it.
 */
#include "src/core/presentation/effects/ItemSelectEffectBG2.h"

#include "src/core/presentation/effects/ItemSelectHighlight.inl"

template class ItemSelectHighlight<ItemSelectEffectBG2>;

void ItemSelectEffectBG2::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // The cast is needed to choose between the two Show overloads.
  r.ComponentType<ItemSelectEffectBG2>("ItemSelectEffectBG2")
      .Method("Show", static_cast<void (ItemSelectEffectBG2::*)(Transform*)>(&ItemSelectEffectBG2::Show))
      .Method("ShowParticle", &ItemSelectEffectBG2::ShowParticle);
}
