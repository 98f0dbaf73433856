#pragma once
#include <vector>

#include "src/dressup/Class2GridAdapterItem.h"
#include "src/dressup/MyGridItemViewsHolder.h"

// The item grid: keeps the selection as an item index, so a recycled cell lights only when it shows
// the selected item.
class BasicGridAdapter : public GridAdapter<MyGridItemViewsHolder<Class2GridAdapterItem>> {
 public:
  AdapterList<DressDataItem> Data{this};
  int selectedIndex = -1;

  // Cells take the first entry's icon height (the template's own without an icon); clears the selection.
  void SetItems(const std::vector<DressDataItem>& list);
  void AddItemsAt(int index, const std::vector<DressDataItem>& list) { Data.InsertItems(index, list); }
  void RemoveItemsFrom(int index, int count) { Data.RemoveItems(index, count); }

  static void Register();

 protected:
  void UpdateCellViewsHolder(MyGridItemViewsHolder<Class2GridAdapterItem>& cell) override;

 private:
  void Clicked(Class2GridAdapterItem* item);
};
