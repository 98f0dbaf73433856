#pragma once
#include "src/core/presentation/effects/ItemSelectHighlight.h"

// The selection highlight of the drag-out button lists, from "ItemSelectEffectBGPrefab".
class ItemSelectEffectBG : public ItemSelectHighlight<ItemSelectEffectBG> {
 public:
  static constexpr const char* kTemplate = "ItemSelectEffectBGPrefab";

  static void Register();
};
