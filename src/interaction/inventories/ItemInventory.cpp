/*
 * Keeps a unit count against a capacity and shows the filled share across one or more pictures.
 * AddItem and RemoveItem change the count and refresh the pictures with a fade, and AddItem also
 * invokes fullEvent at or above capacity. Neither checks limits, so callers ask HaveSpace or
 * HaveItem first.
 */
#include "src/interaction/inventories/ItemInventory.h"

#include <string>

#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"

void ItemInventory::OnFirstFrame() {
  // An empty first entry means the container itself is the picture; the whole list is then
  // replaced.
  if (displayArray.empty() || !displayArray.front()) displayArray = {Ref<Transform>(GetTransform())};
  for (auto& d : displayArray)
    if (d) d->GetObject()->GetOrAddComponent<CanvasGroup>();
  UpdateDisplay(0);
}

float ItemInventory::Fill() {
  if (itemCountMax <= 0) {
    if (!warnedCapacity_) Log::Warning("ItemInventory: " + Name() + " has no capacity (itemCountMax " + std::to_string(itemCountMax) + "), counted as full");
    warnedCapacity_ = true;
    // Returning here also avoids a division by zero. HaveSpace agrees with it: no capacity means
    // no room.
    return 1;
  }
  return static_cast<float>(itemCount) / static_cast<float>(itemCountMax);
}

bool ItemInventory::HaveSpace() { return itemCountMax > 0 && itemCount < itemCountMax; }

void ItemInventory::UpdateDisplay(float time) {
  float f = Fill();
  const float n = static_cast<float>(displayArray.size());
  for (size_t i = 0; i < displayArray.size(); ++i) {
    Transform* d = displayArray[i].Get();
    if (!d) continue;
    float from = static_cast<float>(i) / n, to = static_cast<float>(i + 1) / n;
    // Each picture covers an equal slice of the share and fills within it. With 3 of 4 units and
    // two pictures, f is 0.75: the first covers 0 to 0.5 and gets 1, the second covers 0.5 to 1
    // and gets (0.75 - 0.5) * 2 = 0.5.
    float alpha = f < from ? 0 : f >= to ? 1 : (f - from) * n;
    auto* group = d->GetObject()->GetOrAddComponent<CanvasGroup>();
    // A fade left from the previous change would otherwise keep pulling towards its old alpha.
    Tweens::Kill(group, false);
    if (time > 0) {
      Tweens::Fade(group, alpha, time);
      if (d->ChildCount() > 0) {
        SceneObject* first = d->GetChild(0)->GetObject();
        if (auto* ps = first->GetComponent<ParticleSystem>()) {
          first->SetActive(alpha > 0);
          if (alpha > 0) ps->Play();
        }
      }
    } else {
      group->SetAlpha(alpha);
    }
  }
}

void ItemInventory::AddItem() {
  ++itemCount;
  UpdateDisplay(0.5f);
  // The count and pictures are already updated when listeners run, so they can query HaveSpace.
  if (itemCount >= itemCountMax) fullEvent.Invoke();
}

void ItemInventory::RemoveItem() {
  --itemCount;
  UpdateDisplay(0.5f);
}

void ItemInventory::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemInventory>("ItemInventory")
      .Field("itemCount", &ItemInventory::itemCount)
      .Field("itemCountMax", &ItemInventory::itemCountMax)
      .Field("displayArray", &ItemInventory::displayArray)
      .Field("fullEvent", &ItemInventory::fullEvent)
      .Method("AddItem", &ItemInventory::AddItem)
      .Method("RemoveItem", &ItemInventory::RemoveItem)
      .Method("UpdateDisplay", &ItemInventory::UpdateDisplay)
      .Method("UpdateDisplayTest", &ItemInventory::UpdateDisplayTest);
}
