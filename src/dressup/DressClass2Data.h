/*
 * The id lists of the garment kinds, searched in order by DressClass2Manager.
 */
#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/dressup/DressClass2.h"

struct DressClass2Data {
  std::vector<DressClass2> dataList;
  void OnEnable() {}
  int GetDataCount() const { return static_cast<int>(dataList.size()); }
  void AddItem(DressClass2 item) { dataList.push_back(std::move(item)); }
  /* A bad index, negative ones included, makes at() throw rather than return a stray entry. */
  const DressClass2& GetItem(int index) const { return dataList.at(static_cast<size_t>(index)); }
  static void Register();
};
