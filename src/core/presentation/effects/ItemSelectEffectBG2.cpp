#include "src/core/presentation/effects/ItemSelectEffectBG2.h"

#include "src/core/presentation/effects/ItemSelectHighlight.inl"

template class ItemSelectHighlight<ItemSelectEffectBG2>;
