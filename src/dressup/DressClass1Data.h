/*
 * The ordered category list that DressClass1Manager hands to its grid.
 */
#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/dressup/DressClass1.h"

struct DressClass1Data {
  std::vector<DressClass1> dataList;
  void OnEnable() {}
  int GetDataCount() const { return static_cast<int>(dataList.size()); }
  void AddItem(DressClass1 item) { dataList.push_back(std::move(item)); }
  /* at() throws for an index out of range; a negative one turns into a huge size_t and throws too. */
  const DressClass1& GetItem(int index) const { return dataList.at(static_cast<size_t>(index)); }
  static void Register();
};
