/*
 * Ends a running guide, blocks raycasts on the dropped item for one second, then unblocks them and
 * hands the item back through its DragItem's ContinueCtrl.
 */
#include "src/interaction/drags/DragItemAnimLauncher.h"

#include "engine/ui/CanvasGroup.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MySuperInvoke.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"

void DragItemAnimLauncher::AnimPlay(SceneObject* targetGO) {
  if (Guide* guide = Guide::Instance()) guide->End();
  if (!IsAlive(targetGO)) return;
  // The CanvasGroup is added when missing. Raycasts come back on before ContinueCtrl runs, so an
  // item that is armed again there can already be pressed.
  if (auto* group = MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(targetGO)) group->blocksRaycasts = false;
  MySuperInvoke::Run(targetGO, 1, [targetGO] {
    if (auto* group = targetGO->GetComponent<CanvasGroup>()) group->blocksRaycasts = true;
    if (auto* drag = targetGO->GetComponent<DragItem>()) drag->ContinueCtrl();
  });
}

void DragItemAnimLauncher::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DragItemAnimLauncher>("DragItemAnimLauncher")
      .Method("AnimPlay", &DragItemAnimLauncher::AnimPlay)
      .Method("ShowGuide", &DragItemAnimLauncher::ShowGuide);
}
