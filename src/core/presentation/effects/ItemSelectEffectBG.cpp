#include "src/core/presentation/effects/ItemSelectEffectBG.h"

#include "src/core/presentation/effects/ItemSelectHighlight.inl"

template class ItemSelectHighlight<ItemSelectEffectBG>;
