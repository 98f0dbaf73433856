/*
 * Handles a spoon dropped at the mouth. The spoon glides into the slot in 0.2 s, then the pictures
 * step, and 2 s later the spoon's manager empties it and the drag goes on, 2.2 s after the drop.
 */
#include "src/scenes/pethouse/ShaoZiFoodOutAnim.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "src/core/MySuperInvoke.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"
#include "src/scenes/pethouse/ShaoZiManager.h"

void ShaoZiFoodOutAnim::Register() {
  using S = ShaoZiFoodOutAnim;
  TypeRegistry::Get()
      .ComponentType<S, DragItemAnimLauncher>("ShaoZiFoodOutAnim")
      .Field("slot", &S::slot)
      .Field("displayArray", &S::displayArray)
      .Field("index", &S::index)
      .Field("animPlayEvent", &S::animPlayEvent)
      .Field("finEvent", &S::finEvent)
      .Method("AddScore", &S::AddScore)
      .Method("Play", &S::Play)
      .Method("Finish", &S::Finish);
}

void ShaoZiFoodOutAnim::AnimPlay(SceneObject* targetGO) {
  if (Guide* guide = Guide::Instance()) guide->End();
  if (!IsAlive(targetGO)) return;
  StopTouches(targetGO, true);
  animPlayEvent.Invoke();
  // A canvas with its own sorting lets the spoon be ordered apart from the canvas it is moved
  // under.
  targetGO->GetOrAddComponent<Canvas>()->overrideSorting = true;
  if (Transform* s = slot.Get()) {
    targetGO->GetTransform()->SetParent(s, true);
    Tweens::LocalMove(targetGO->GetTransform(), Vec3(), 0.2f);
  }
  Ref<ShaoZiFoodOutAnim> self(this);
  Ref<SceneObject> spoon(targetGO);
  // This wait has no owner, so it isn't tied to the mouth, which is tested before its pictures
  // step; the longer wait inside belongs to the spoon.
  MySuperInvoke::Run(0.2f, [self, spoon] {
    if (self) self->AddScore();
    SceneObject* s = spoon.Get();
    MySuperInvoke::Run(s, 2, [s] {
      StopTouches(s, false);
      auto* drag = s->GetComponent<DragItem>();
      if (!drag) return;
      if (auto* manager = s->GetComponent<ShaoZiManager>()) manager->FoodOut();
      drag->ContinueCtrl();
    });
  });
}
