/*
 * Instantiates the ItemSelectHighlight template for ItemSelectEffectBG, using the bodies from the
 * .inl file.
 */
#include "src/core/presentation/ItemSelectEffectBG.h"

#include "src/core/presentation/ItemSelectHighlight.inl"

template class ItemSelectHighlight<ItemSelectEffectBG>;
