/*
 * Items grouped under one garment kind; DressData matches the kind, then the id.
 */
#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/dressup/DressDataItem.h"
#include "src/dressup/DressType.h"

struct DressDataList {
  DressType type = DressType::Error;
  std::vector<DressDataItem> dressItems;
  static void Register();
};
