#pragma once
#include <map>
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/dressup/DressTypeCorrespondenceItem.h"
#include "src/dressup/DressType.h"

struct DressTypeCorrespondence {
  std::vector<DressTypeCorrespondenceItem> dataList;
  std::map<std::string, DressType> result;

  static constexpr const char* kBasePath = "BaseData/DressTypeCorrespondenceBase";
  // The ten defaults, only into an empty table.
  void OnEnable();
  DressType GetDress(const std::string& customName) const;
  // Every custom name to its entry's type; a repeated name keeps its first type and logs.
  const std::map<std::string, DressType>& GetAllRelationship();
  // The names in table order (entries, then their names), each once.
  std::vector<std::pair<std::string, DressType>> OrderedNames() const;
  static void Register();
};
