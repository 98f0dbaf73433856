/*
 * Instantiates the ItemSelectHighlight template for ItemSelectEffectBG2, using the bodies from the
 * .inl file.
 */
#include "src/core/presentation/ItemSelectEffectBG2.h"

#include "src/core/presentation/ItemSelectHighlight.inl"

template class ItemSelectHighlight<ItemSelectEffectBG2>;
