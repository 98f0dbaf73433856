/*
 * Reveals one of two child objects on the first frame, chosen by edition. The children are found
 * by name, and a missing child or ad manager leaves the view as it is.
 */
#include "src/publishing/StartViewMoreGameDisplay.h"

#include "src/core/presentation/anim/MyUGUI.h"
#include "src/publishing/MyADManager.h"

namespace {
// Looks at immediate children only and returns the first exact match, or null.
SceneObject* DirectChild(Component* c, std::string_view name) {
  Transform* t = c->GetTransform();
  for (int i = 0; i < t->ChildCount(); ++i)
    if (t->GetChild(i)->GetObject()->Name() == name) return t->GetChild(i)->GetObject();
  return nullptr;
}
}  // namespace

void StartViewMoreGameDisplay::OnFirstFrame() {
  MyADManager* m = MyADManager::Instance();
  if (!m) return;
  if (m->aDType == ADType::Oppo && m->isOppoGame) {
    if (SceneObject* child = DirectChild(this, "oppoGame")) child->SetActive(true);
  } else if (SceneObject* child = DirectChild(this, "MoreGameBtnAnim_国内")) {
    MyUGUI::FadeWithRay(child->GetTransform(), 1, 0);
  }
}

void StartViewMoreGameDisplay::Register() {
  TypeRegistry::Get().ComponentType<StartViewMoreGameDisplay>("StartViewMoreGameDisplay");
}
