/*
 * Does its work at the moment it is enabled: one sequence is finished before the other is played,
 * then its own moves on, even when either object is unset or has no sequencer.
 */
#include "src/interaction/steps/ItemRelay.h"

#include "src/interaction/steps/UIInteractiveManager.h"

void ItemRelay::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) return;
  if (SceneObject* end = endItem.Get()) {
    if (auto* m = end->GetComponent<UIInteractiveManager>())
      m->Finish();
    else
      Log::Warning("endItem don't have UIInteractiveManager");
  }
  // Play rewinds a sequence that has already run, whereas Finish above leaves a finished one as it
  // is.
  if (SceneObject* start = startItem.Get()) {
    if (auto* m = start->GetComponent<UIInteractiveManager>())
      m->Play();
    else
      Log::Warning("startItem don't have UIInteractiveManager");
  }
  Log::Info("ItemRelay finish");
  NextStep();
}

void ItemRelay::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemRelay, UIInteractiveItem>("ItemRelay")
      .Field("endItem", &ItemRelay::endItem)
      .Field("startItem", &ItemRelay::startItem);
}
