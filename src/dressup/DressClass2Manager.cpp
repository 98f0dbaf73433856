/*
 * Fills the item grid for a garment kind and sweeps it from the last item to the first. A
 * change-type event reveals the grid, and if the kind is new, Display turns its id list into items
 * through DressData, hands them to the grid and starts the sweep. The member dressType is shared
 * state: it detects a repeated choice and is the kind under which ids are resolved.
 */
#include "src/dressup/DressClass2Manager.h"

#include <vector>

#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/BasicGridAdapter.h"

// The manager created last becomes the one Instance() returns.
void DressClass2Manager::OnCreated() { instance.Reset(this); }

void DressClass2Manager::Display(DressType type) {
  DressClass2Data* lists = dressClass2Data.Get();
  DressData* items = dressData.Get();
  if (!lists || !items) {
    Log::Error("data is null!");
    return;
  }
  std::vector<DressDataItem> shown;
  for (const DressClass2& entry : lists->dataList) {
    if (entry.type != type) continue;
    // Ids are resolved under the member dressType, not the argument, so callers set the member to
    // the same kind first. An id without an item is left out of the grid.
    for (int id : entry.dressItems)
      if (const DressDataItem* item = items->GetItemWithId(dressType, id)) shown.push_back(*item);
    // Only the first entry of a kind is used; a kind with no entry gives the grid an empty list.
    break;
  }
  if (BasicGridAdapter* grid = gridAdapter.Get()) grid->SetItems(shown);
  ShowAllItem();
}

void DressClass2Manager::ToBottom() {
  if (BasicGridAdapter* grid = gridAdapter.Get(); grid && grid->ItemCount() > 0) grid->ScrollTo(grid->ItemCount() - 1);
}

void DressClass2Manager::ShowAllItem() {
  ToBottom();
  CallLater("ToTopShow", kTopDelay);
}

void DressClass2Manager::ToTopShow() {
  if (BasicGridAdapter* grid = gridAdapter.Get()) grid->SmoothScrollTo(0, kTopDuration);
}

// The same sweep as ShowAllItem, but with a duration of 6 instead of 0.8.
void DressClass2Manager::TestShowAllItem() {
  ToBottom();
  CallLater("TestToTopShow", kTopDelay);
}

void DressClass2Manager::TestToTopShow() {
  if (BasicGridAdapter* grid = gridAdapter.Get()) grid->SmoothScrollTo(0, kTestTopDuration);
}

void DressClass2Manager::Fun1() {
  // Set before Display, which reads the member while resolving ids.
  dressType = DressType::Other1;
  Display(DressType::Other1);
}

void DressClass2Manager::Fun2() {
  dressType = DressType::Other2;
  Display(DressType::Other2);
}

void DressClass2Manager::Show() {
  if (isShow) return;
  if (auto* view = GetObject()->GetComponent<ViewItemDisplay>()) view->Show();
  isShow = true;
}

void DressClass2Manager::Hide() {
  if (!isShow) return;
  if (auto* view = GetObject()->GetComponent<ViewItemDisplay>()) view->Hide();
  isShow = false;
}

void DressClass2Manager::OnDressUpEvent(const DressUpEvent& e) {
  if (e.EventName != DressUpEvent::kChangeType) return;
  // Show comes before the repeat check, so choosing Hair, hiding the grid and choosing Hair again
  // brings it back without refilling or sweeping it.
  Show();
  if (dressType == e.dressType) return;
  dressType = e.dressType;
  Display(dressType);
}

void DressClass2Manager::Register() {
  using C = DressClass2Manager;
  TypeRegistry::Get()
      .ComponentType<C, DressUpManagerBase>("DressClass2Manager")
      .Field("dressClass2Data", &C::dressClass2Data)
      .Field("dressData", &C::dressData)
      .Field("btnPrefab", &C::btnPrefab)
      .Field("Content", &C::Content)
      .Field("dressType", &C::dressType)
      .Field("Horizontal", &C::Horizontal)
      .Field("Vertical", &C::Vertical)
      .Field("gridAdapter", &C::gridAdapter)
      .Field("isShow", &C::isShow)
      .Method("ShowAllItem", &C::ShowAllItem)
      .Method("ToBottom", &C::ToBottom)
      .Method("ToTopShow", &C::ToTopShow)
      .Method("TestShowAllItem", &C::TestShowAllItem)
      .Method("TestToTopShow", &C::TestToTopShow)
      .Method("Fun1", &C::Fun1)
      .Method("Fun2", &C::Fun2)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide);
}
