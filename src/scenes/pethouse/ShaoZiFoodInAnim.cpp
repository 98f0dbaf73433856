/*
 * Handles a spoon dropped on the bowl: it ends the guide, steps the pictures and, 0.01 s later,
 * has the spoon's manager fill it before the drag goes on. The spoon carries both the DragItem and
 * the manager.
 */
#include "src/scenes/pethouse/ShaoZiFoodInAnim.h"

#include "src/core/MySuperInvoke.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"
#include "src/scenes/pethouse/ShaoZiManager.h"

void ShaoZiFoodInAnim::Register() {
  using S = ShaoZiFoodInAnim;
  TypeRegistry::Get()
      .ComponentType<S, DragItemAnimLauncher>("ShaoZiFoodInAnim")
      .Field("displayArray", &S::displayArray)
      .Field("index", &S::index)
      .Field("finEvent", &S::finEvent)
      .Method("AddScore", &S::AddScore)
      .Method("Play", &S::Play)
      .Method("Finish", &S::Finish);
}

void ShaoZiFoodInAnim::AnimPlay(SceneObject* targetGO) {
  if (Guide* guide = Guide::Instance()) guide->End();
  if (!IsAlive(targetGO)) return;
  StopTouches(targetGO, true);
  AddScore();
  MySuperInvoke::Run(targetGO, 0.01f, [spoon = targetGO] {
    StopTouches(spoon, false);
    auto* drag = spoon->GetComponent<DragItem>();
    if (!drag) return;
    // FoodIn changes the drag's target, so it comes before ContinueCtrl and the drag resumes
    // already aimed at the mouth.
    if (auto* manager = spoon->GetComponent<ShaoZiManager>()) manager->FoodIn();
    drag->ContinueCtrl();
  });
}
