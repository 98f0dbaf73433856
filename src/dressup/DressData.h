#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/dressup/DressDataList.h"
#include "src/dressup/DressType.h"

struct DressDataItem;

struct DressData {
  std::vector<DressDataList> dataList;
  void OnEnable() {}
  int GetDataCount() const { return static_cast<int>(dataList.size()); }
  void AddItem(DressDataList list) { dataList.push_back(std::move(list)); }
  const DressDataList& GetItem(int index) const { return dataList.at(static_cast<size_t>(index)); }
  void Clear() { dataList.clear(); }
  // The first item of that id in the lists of that type; none (and a log line) when there is none.
  const DressDataItem* GetItemWithId(DressType type, int id) const;
  static void Register();
};
