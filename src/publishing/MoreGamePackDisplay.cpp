/*
 * Picks a child object by edition and brand and switches it on at the first frame. Nothing here
 * switches the others off, so they have to be inactive in the scene already.
 */
#include "src/publishing/MoreGamePackDisplay.h"

#include "src/core/presentation/anim/MyUGUI.h"
#include "src/publishing/MyADManager.h"

namespace {
// Compares direct children only and returns the first match, or null.
SceneObject* DirectChild(Component* c, std::string_view name) {
  Transform* t = c->GetTransform();
  for (int i = 0; i < t->ChildCount(); ++i)
    if (t->GetChild(i)->GetObject()->Name() == name) return t->GetChild(i)->GetObject();
  return nullptr;
}
}  // namespace

std::string MoreGamePackDisplay::ChildName() {
  MyADManager* m = MyADManager::Instance();
  if (!m) return "";
  switch (m->aDType) {
    case ADType::Google:
      // Google has a child for two brands; the empty name for the rest makes OnFirstFrame leave
      // all children as they are.
      return m->companyType == CompanyType::Tavelock   ? "google_tavq"
             : m->companyType == CompanyType::Brisonel ? "google_brsn"
                                                       : "";
    case ADType::Oppo:
      return m->isOppoGame ? "oppoGame" : "honor";
    case ADType::Honor:
    case ADType::Vivo:
      return "honor";
    case ADType::HonorHaiWai:
      return "honor_海外";
    default:
      return "";
  }
}

void MoreGamePackDisplay::OnFirstFrame() {
  const std::string name = ChildName();
  if (name.empty()) return;
  if (SceneObject* child = DirectChild(this, name)) child->SetActive(true);
}

void MoreGamePackDisplay::Register() { TypeRegistry::Get().ComponentType<MoreGamePackDisplay>("MoreGamePackDisplay"); }
