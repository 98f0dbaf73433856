/*
 * Arms the trigger and, while it is armed, runs the action for the target FindReach reports,
 * sending the finish message once the target list is empty.
 */
#include "src/interaction/drags/ItemActionTrigger2.h"

#include "src/interaction/drags/DragItem.h"

void ItemActionTrigger2::SetActive() {
  isActive = true;
  if (targetTrans.empty() || !ShowGuide) return;
  // A copy, so that a called object may change targetTrans without upsetting this loop.
  std::vector<Ref<Transform>> targets = targetTrans;
  for (auto& t : targets)
    if (t) CallByName(t->GetObject(), "ShowGuide");
}

void ItemActionTrigger2::Watch() {
  if (!isActive || targetTrans.empty() || !parentDragItem) return;
  int index = FindReach();
  if (index < 0) return;
  ActionStart(index);
  if (targetTrans.empty()) finMsg.SendMessage();
}

void ItemActionTrigger2::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ItemActionTrigger2, ItemActionTrigger>("ItemActionTrigger2");
}
