/*
 * Listens to the first action trigger found on the item or its children, inactive ones included,
 * and starts the drop animation of each target that trigger reports.
 */
#include "src/interaction/drags/DragItemAnimReceiver.h"

#include "src/interaction/drags/DragItemAnimLauncher.h"
#include "src/interaction/drags/ItemActionTrigger.h"

void DragItemAnimReceiver::OnFirstFrame() {
  ItemActionTrigger* trigger = GetObject()->GetComponentInChildren<ItemActionTrigger>(true);
  if (!trigger) {
    Log::Warning("DragItemAnimReceiver: no action trigger on " + Name());
    return;
  }
  trigger->triggerEvent.AddListener([this](SceneObject* target) { OnTrigger(target); }, this);
}

void DragItemAnimReceiver::OnTrigger(SceneObject* target) {
  if (!IsAlive(target)) return;
  // The launcher is looked up on the target, but what it receives is this item's own object.
  if (auto* launcher = target->GetComponent<DragItemAnimLauncher>()) launcher->AnimPlay(GetObject());
}

void DragItemAnimReceiver::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DragItemAnimReceiver>("DragItemAnimReceiver");
}
