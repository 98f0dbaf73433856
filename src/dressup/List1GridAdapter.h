/*
 * Keeps the category rows in Data and changes them through three calls that replace, insert or
 * remove rows; cells then read their row by item index.
 */
#pragma once
#include <vector>

#include "src/dressup/Class1GridAdapterItem.h"
#include "src/dressup/MyGridItemViewsHolder.h"

// The category grid.
class List1GridAdapter : public GridAdapter<MyGridItemViewsHolder<Class1GridAdapterItem>> {
 public:
  AdapterList<DressClass1> Data{this};

  void SetItems(const std::vector<DressClass1>& list) { Data.ResetItems(list); }
  void AddItemsAt(int index, const std::vector<DressClass1>& list) { Data.InsertItems(index, list); }
  void RemoveItemsFrom(int index, int count) { Data.RemoveItems(index, count); }
  // The first cell in view; none in view is logged once.
  void ClickDefaultBtn();

  static void Register();

 protected:
  void UpdateCellViewsHolder(MyGridItemViewsHolder<Class1GridAdapterItem>& cell) override;

 private:
  // Never reset here, so later failed default clicks on this adapter stay silent.
  bool loggedNoCell_ = false;
};
