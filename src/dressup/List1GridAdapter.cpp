/*
 * Fills category cells from the data row at their item index and can press the first cell from
 * code.
 */
#include "src/dressup/List1GridAdapter.h"

void List1GridAdapter::UpdateCellViewsHolder(MyGridItemViewsHolder<Class1GridAdapterItem>& cell) {
  if (Class1GridAdapterItem* item = cell.gridAdapterItem.Get()) item->SetData(Data[cell.ItemIndex()]);
}

void List1GridAdapter::ClickDefaultBtn() {
  auto* cell = GetCell(0);
  // A missing cell and a cell without its item are treated alike: one warning, no click. The grid
  // therefore needs a cell in view before this is called.
  Class1GridAdapterItem* item = cell ? cell->gridAdapterItem.Get() : nullptr;
  if (!item) {
    if (!loggedNoCell_) Log::Warning("List1GridAdapter: no category cell in view on " + Name() + "; nothing clicked");
    loggedNoCell_ = true;
    return;
  }
  item->BtnClick();
}

void List1GridAdapter::Register() {
  TypeRegistry::Get()
      .ComponentType<List1GridAdapter, GridAdapterBase>("List1GridAdapter")
      .Method("ClickDefaultBtn", &List1GridAdapter::ClickDefaultBtn);
}
