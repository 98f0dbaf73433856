/*
 * Makes its object fully visible on the first frame in two store editions; elsewhere, or without
 * an ad manager, its look stays unchanged.
 */
#include "src/publishing/VivoShiLingYouXi.h"

#include "src/core/presentation/anim/MyUGUI.h"
#include "src/publishing/MyADManager.h"

void VivoShiLingYouXi::OnFirstFrame() {
  MyADManager* m = MyADManager::Instance();
  if (!m) return;
  if ((m->aDType == ADType::Vivo && !m->isVivoJuHe) || (m->aDType == ADType::Oppo && m->isOppoGame))
    MyUGUI::FadeImmediate(GetTransform(), 1);
}

void VivoShiLingYouXi::Register() { TypeRegistry::Get().ComponentType<VivoShiLingYouXi>("VivoShiLingYouXi"); }
