/*
 * Fills the category grid shortly after the first frame and can sweep it from the last entry back
 * to the first. DisplayInit hands over the data and jumps to the bottom; ShowAllItem makes the
 * same jump and then schedules ToTopShow for the smooth way back. Each step looks up the grid
 * again and does nothing without one.
 */
#include "src/dressup/DressClass1Manager.h"

#include "src/core/GameObjectTools.h"
#include "src/dressup/Class1Btn.h"
#include "src/dressup/List1GridAdapter.h"

void DressClass1Manager::OnFirstFrame() { CallLater("DisplayInit", kInitDelay); }

void DressClass1Manager::DisplayInit() {
  DressClass1Data* data = dressClass1Data.Get();
  if (!data) {
    Log::Error("data is null!");
    return;
  }
  if (List1GridAdapter* grid = gridAdapter.Get()) grid->SetItems(data->dataList);
  ToBottomShow();
}

void DressClass1Manager::ShowAllItem() {
  ToBottomShow();
  // The string must stay the same as the method name given in Register.
  CallLater("ToTopShow", kInitDelay);
}

void DressClass1Manager::ToBottomShow() {
  // Positions count from 0, so 5 items scroll to 4; an empty grid is skipped because its last
  // position would be -1.
  if (List1GridAdapter* grid = gridAdapter.Get(); grid && grid->ItemCount() > 0) grid->ScrollTo(grid->ItemCount() - 1);
}

void DressClass1Manager::ToTopShow() {
  if (List1GridAdapter* grid = gridAdapter.Get()) grid->SmoothScrollTo(0, kSweepDuration);
}

void DressClass1Manager::SelectDefaultType() {
  DressClass1Data* data = dressClass1Data.Get();
  if (!data || data->GetDataCount() == 0) return;
  if (List1GridAdapter* grid = gridAdapter.Get()) grid->ClickDefaultBtn();
}

void DressClass1Manager::AddBtn(const DressClass1& item) {
  SceneObject* b = GameObjectTools::CreateEntity(btnPrefab.Get(), GetTransform());
  if (!b) return;
  // Reuses a Class1Btn already on the created object and adds one otherwise.
  b->GetOrAddComponent<Class1Btn>()->data = item;
}

void DressClass1Manager::Register() {
  using C = DressClass1Manager;
  TypeRegistry::Get()
      .ComponentType<C>("DressClass1Manager")
      .Field("dressClass1Data", &C::dressClass1Data)
      .Field("btnPrefab", &C::btnPrefab)
      .Field("gridAdapter", &C::gridAdapter)
      .Method("DisplayInit", &C::DisplayInit)
      .Method("ShowAllItem", &C::ShowAllItem)
      .Method("ToBottomShow", &C::ToBottomShow)
      .Method("ToTopShow", &C::ToTopShow)
      .Method("SelectDefaultType", &C::SelectDefaultType);
}
