/*
 * Fills a reusable grid cell with an item's icon, light and click action, and reports the item
 * when clicked. The grid passes the action in, and that action is expected to call BtnClick, which
 * sends the id and plays the effect and sound.
 */
#include "src/dressup/Class2GridAdapterItem.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MyPlaySound.h"
#include "src/dressup/DressUpEvent.h"
#include "src/dressup/GridDressUpCell.h"

void Class2GridAdapterItem::SetData(const DressDataItem& item) {
  itemId = item.id;
  SetPrefab(GetTransform(), item.iconPrefab.Get());
  // Comes after SetPrefab, since it measures the icon just placed.
  UpdateBtnSize();
}

void Class2GridAdapterItem::SetData(const DressDataItem& item, bool isSelected, std::function<void()> action) {
  SetData(item);
  if (SceneObject* light = selectedLightGO.Get()) light->SetActive(isSelected);
  Button* b = GetObject()->GetOrAddComponent<Button>();
  // A reused cell still carries the action of its former item; without this, one click would run
  // both. An empty action leaves the cell without a listener.
  b->onClick.RemoveAllListeners();
  if (action) b->onClick.AddListener(std::move(action), this);
}

void Class2GridAdapterItem::SetPrefab(Transform* cell, SceneObject* prefab) {
  if (!cell) return;
  iconEntity.Reset(PutIconInSlot(cell, prefab));
}

void Class2GridAdapterItem::UpdateBtnSize() {
  SceneObject* icon = iconEntity.Get();
  float w = 0, h = 0;
  // Without an icon both sides stay 0 and the minimums apply.
  if (icon) {
    UIRect* r = icon->EnsureRect();
    w = r->Width();
    h = r->Height();
  }
  auto* layout = GetObject()->GetOrAddComponent<LayoutElement>();
  layout->preferredHeight = std::max(minHeight, h) + marginX;
  layout->preferredWidth = std::max(minWidth, w) + marginY;
}

void Class2GridAdapterItem::BtnClick() {
  DressUpEvent::ChangeItem(itemId);
  if (SceneObject* fx = effectPrefab.Get()) {
    Transform* up = GetTransform();
    // The effect goes four levels above the cell, so it is not tied to a cell that gets refilled.
    // The climb ends with null if there are fewer ancestors.
    for (int i = 0; i < 4 && up; ++i) up = up->Parent();
    if (!up) {
      // Warns once per cell, not on every click.
      if (!loggedNoEffectParent_)
        Log::Warning("Class2GridAdapterItem: " + Name() + " sits too high for its click effect");
      loggedNoEffectParent_ = true;
    } else if (SceneObject* copy = GameObjectTools::CreateEntity(fx, up)) {
      // Kept inactive while it is moved, so an effect that starts on activation starts at the
      // cell.
      copy->SetActive(false);
      copy->GetTransform()->SetPosition(GetTransform()->Position());
      copy->SetActive(true);
    }
  }
  MyPlaySound::Play("click_btn");
}

void Class2GridAdapterItem::Register() {
  using C = Class2GridAdapterItem;
  TypeRegistry::Get()
      .ComponentType<C>("Class2GridAdapterItem")
      .Field("itemId", &C::itemId)
      .Field("minHeight", &C::minHeight)
      .Field("minWidth", &C::minWidth)
      .Field("marginX", &C::marginX)
      .Field("marginY", &C::marginY)
      .Field("iconEntity", &C::iconEntity)
      .Field("selectedLightGO", &C::selectedLightGO)
      .Field("effectPrefab", &C::effectPrefab)
      .Method("UpdateBtnSize", &C::UpdateBtnSize)
      .Method("BtnClick", &C::BtnClick);
}
