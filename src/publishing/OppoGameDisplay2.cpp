/*
 * Swaps two scene objects once, on the first frame, when the edition is Oppo and isOppoGame is
 * set; otherwise both stay as the scene has them.
 */
#include "src/publishing/OppoGameDisplay2.h"

#include "src/publishing/MyADManager.h"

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
