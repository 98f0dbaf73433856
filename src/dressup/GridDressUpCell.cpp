/*
 * Swaps the icon in a grid cell by emptying its slot and copying a template in; a null template
 * just clears the slot.
 */
#include "src/dressup/GridDressUpCell.h"

#include "src/core/GameObjectTools.h"

SceneObject* PutIconInSlot(Transform* cell, SceneObject* prefab) {
  if (!cell) return nullptr;
  Transform* slot = cell->Find("slot");
  if (!slot) {
    SceneObject* s = SceneObject::Create("slot", cell, true);
    UIRect* r = s->EnsureRect();
    r->SetAnchoredPosition({0, 0});
    r->SetLocalScale(Vec3(1, 1, 1));
    slot = r;
  }
  // Counting down keeps the remaining indices valid while children are destroyed at once.
  for (int i = slot->ChildCount() - 1; i >= 0; --i) DestroyNow(slot->GetChild(i)->GetObject());
  if (!prefab) return nullptr;
  SceneObject* icon = GameObjectTools::CreateEntity(prefab, slot);
  if (!icon) return nullptr;
  UIRect* r = icon->EnsureRect();
  r->SetAnchoredPosition({0, 0});
  r->SetLocalScale(Vec3(1, 1, 1));
  return icon;
}
