/*
 * Shows a category's icon in a grid cell and announces that category on a click. SetData stores
 * the category and puts its icon in the slot, so a reused cell reports the one it was last given.
 */
#include "src/dressup/Class1GridAdapterItem.h"

#include "engine/ui/Image.h"
#include "src/core/GameObjectTools.h"
#include "src/dressup/DressUpEvent.h"
#include "src/dressup/GridDressUpCell.h"

void Class1GridAdapterItem::SetIcon(std::shared_ptr<Sprite> sprite) {
  Image* img = iconImg.Get();
  if (!img) return;
  img->SetSprite(std::move(sprite));
  img->SetNativeSize();
}

void Class1GridAdapterItem::SetData(const DressClass1& d) {
  data = d;
  SetPrefab(GetTransform(), data.iconPrefab.Get());
}

void Class1GridAdapterItem::SetPrefab(Transform* cell, SceneObject* prefab) {
  if (!cell) return;
  // Keeps the icon now in the slot, as returned by PutIconInSlot.
  iconEntity.Reset(PutIconInSlot(cell, prefab));
}

void Class1GridAdapterItem::BtnClick() {
  if (SceneObject* fx = effectPrefab.Get()) {
    // The effect is a child of the cell, so it moves and hides with it.
    if (SceneObject* copy = GameObjectTools::CreateEntity(fx, GetTransform())) copy->SetActive(true);
  }
  DressUpEvent::ChangeType(data.type);
}

void Class1GridAdapterItem::Register() {
  using C = Class1GridAdapterItem;
  TypeRegistry::Get()
      .ComponentType<C>("Class1GridAdapterItem")
      .Field("iconImg", &C::iconImg)
      .Field("data", &C::data)
      .Field("iconEntity", &C::iconEntity)
      .Field("effectPrefab", &C::effectPrefab)
      .Method("BtnClick", &C::BtnClick);
}
