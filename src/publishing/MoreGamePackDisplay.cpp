#include "src/publishing/MoreGamePackDisplay.h"

#include "src/core/presentation/MyUGUI.h"
#include "src/publishing/MyADManager.h"

namespace {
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

void OppoGameDisplay2::OnFirstFrame() {
  MyADManager* m = MyADManager::Instance();
  if (!m || m->aDType != ADType::Oppo || !m->isOppoGame) return;
  if (oppoGO) oppoGO->SetActive(true);
  if (hideGO) hideGO->SetActive(false);
}

void OppoGameDisplay2::Register() {
  using C = OppoGameDisplay2;
  TypeRegistry::Get().ComponentType<C>("OppoGameDisplay2").Field("oppoGO", &C::oppoGO).Field("hideGO", &C::hideGO);
}
