#include "src/scenes/story/TrashCan.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "src/scenes/story/PuzzleCtrl.h"
#include "src/scenes/story/PuzzleItem.h"

void TrashCan::OnContactEnter(Collider2D* other) {
  if (!IsAlive(other)) return;
  contacts_.Add(collisionGOs, other->GetObject());
  ChenageDisplay();
}

void TrashCan::OnContactExit(Collider2D* other) {
  contacts_.Remove(collisionGOs, IsAlive(other) ? other->GetObject() : nullptr);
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
  if (isOpen && Input::GetMouseButtonUp(0)) DeleteItems();
}

void TrashCan::DeleteItems() {
  for (auto it = collisionGOs.rbegin(); it != collisionGOs.rend(); ++it)
    if (SceneObject* o = it->Get())
      if (auto* item = o->GetComponent<PuzzleItem>()) item->DeleteSelf();
  contacts_.Clear(collisionGOs);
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
