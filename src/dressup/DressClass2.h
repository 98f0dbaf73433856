/*
 * One garment kind and the ids of its items, resolved through DressData.
 */
#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/dressup/DressType.h"

struct DressClass2 {
  DressType type = DressType::Error;
  std::vector<int> dressItems;
  static void Register();
};
