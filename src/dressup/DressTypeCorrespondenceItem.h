/*
 * One garment kind and the custom names that stand for it.
 */
#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/dressup/DressType.h"

struct DressTypeCorrespondenceItem {
  DressType dressType = DressType::Error;
  std::vector<std::string> customNameList;
  static void Register();
};
