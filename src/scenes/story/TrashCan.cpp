/*
 * Collects what touches the can and removes it once the operating arm lets go. Enters and exits
 * change collisionGOs, and isOpen follows whether that set is empty. OnFrame asks the arm only
 * while the can is open.
 */
#include "src/scenes/story/TrashCan.h"

#include "engine/physics2d/Collider2D.h"
#include "src/scenes/story/OperatingArmCtrl.h"
#include "src/scenes/story/PuzzleCtrl.h"
#include "src/scenes/story/PuzzleItem.h"

void TrashCan::OnContactEnter(Collider2D* other) {
  if (!IsAlive(other)) return;
  collisionGOs.Add(ContactList::IdOf(other));
  ChenageDisplay();
}

// Told none when the other side is gone: the pass still names its object.
void TrashCan::OnContactExit(Collider2D* other) {
  collisionGOs.Remove(ContactList::IdOf(other));
  ChenageDisplay();
}

void TrashCan::ChenageDisplay() {
  if (collisionGOs.empty()) {
    Log::Info("Closed");
    isOpen = false;
  } else {
    Log::Info("Open");
    isOpen = true;
  }
}

void TrashCan::OnFrame() {
  if (!isOpen) return;
  PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get();
  if (OperatingArmCtrl* arm = ctrl ? ctrl->operatingArmCtrl.Get() : nullptr; arm && arm->LetGo()) DeleteItems();
}

void TrashCan::DeleteItems() {
  // Backwards, so that losing the current entry during DeleteSelf would not shift those still to
  // visit. Entries whose object is gone, or is no PuzzleItem, are passed over.
  for (size_t i = collisionGOs.size(); i-- > 0;)
    if (SceneObject* o = collisionGOs[i].Get())
      if (auto* item = o->GetComponent<PuzzleItem>()) item->DeleteSelf();
  // Emptied now instead of waiting for the exits, since removed pieces take a second to shrink;
  // the can closes and the next frame does not delete them again.
  collisionGOs.Clear();
  ChenageDisplay();
  if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance.Get()) ctrl->DestoryPickUpItem();
}

void TrashCan::Register() {
  TypeRegistry::Get()
      .ComponentType<TrashCan>("TrashCan")
      .Field("collisionGOs", &TrashCan::collisionGOs)
      .Field("isOpen", &TrashCan::isOpen)
      .Method("DeleteItems", &TrashCan::DeleteItems)
      .Method("ChenageDisplay", &TrashCan::ChenageDisplay);
}
