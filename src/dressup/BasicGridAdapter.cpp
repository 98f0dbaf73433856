/*
 * Fills grid cells from Data and follows clicks back to an item index. A click stores the index,
 * lets the cell report its item, then refreshes the grid so that the selection light moves.
 */
#include "src/dressup/BasicGridAdapter.h"

#include "engine/ui/LayoutElement.h"

void BasicGridAdapter::UpdateCellViewsHolder(MyGridItemViewsHolder<Class2GridAdapterItem>& cell) {
  Class2GridAdapterItem* item = cell.gridAdapterItem.Get();
  if (!item) return;
  int index = cell.ItemIndex();
  // The click handler holds a Ref, so a cell destroyed before the click is skipped instead of
  // being used through a dead pointer.
  Ref<Class2GridAdapterItem> ref(item);
  item->SetData(Data[index], index == selectedIndex, [this, ref] {
    if (Class2GridAdapterItem* it = ref.Get()) Clicked(it);
  });
}

void BasicGridAdapter::Clicked(Class2GridAdapterItem* item) {
  // The item the cell shows now: cells are recycled, so it is looked up at the click.
  for (int place = 0; place < VisibleCellCount(); ++place) {
    auto* cell = GetCell(place);
    if (cell && cell->gridAdapterItem.Get() == item) {
      selectedIndex = cell->ItemIndex();
      break;
    }
  }
  item->BtnClick();
  Refresh();
}

void BasicGridAdapter::SetItems(const std::vector<DressDataItem>& list) {
  if (!list.empty()) {
    SceneObject* icon = list.front().iconPrefab.Get();
    SceneObject* cell = cellTemplate.Get();
    UIRect* iconRect = icon ? icon->GetRect() : nullptr;
    if (iconRect && cell) cell->GetOrAddComponent<LayoutElement>()->preferredHeight = iconRect->Height();
  }
  // Cleared before the new list goes in, so no cell filled from it lights up by an index into the
  // old list.
  selectedIndex = -1;
  Data.ResetItems(list);
  Reinitialize();
}

void BasicGridAdapter::Register() {
  TypeRegistry::Get()
      .ComponentType<BasicGridAdapter, GridAdapterBase>("BasicGridAdapter")
      .Field("selectedIndex", &BasicGridAdapter::selectedIndex);
}
