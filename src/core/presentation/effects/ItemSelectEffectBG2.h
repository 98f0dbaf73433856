#pragma once
#include "src/core/presentation/effects/ItemSelectHighlight.h"

// The same highlight from "ItemSelectEffectBGPrefab2", with an instance of its own.
class ItemSelectEffectBG2 : public ItemSelectHighlight<ItemSelectEffectBG2> {
 public:
  static constexpr const char* kTemplate = "ItemSelectEffectBGPrefab2";

  static void Register();
};
