/*
 * Registers the template reference and the empty Show by name.
 */
#include "src/core/EffectShow.h"

void EffectShow::Register() {
  TypeRegistry::Get().ComponentType<EffectShow>("EffectShow").Field("prefab", &EffectShow::prefab).Method("Show", &EffectShow::Show);
}
