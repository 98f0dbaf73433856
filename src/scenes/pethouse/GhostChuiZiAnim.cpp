/*
 * Turns a hammer dropped on a ghost into one timed hit. AnimPlay first ends the teaching state and
 * stops the ghost, then parents the hammer to the slot and swings the slot, so the hammer turns
 * with it. The hit and the handing back are separate delayed calls that match the tween lengths by
 * number only, so a change to one time needs the others changed too.
 */
#include "src/scenes/pethouse/GhostChuiZiAnim.h"

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"
#include "src/scenes/pethouse/GhostGame.h"
#include "src/scenes/pethouse/GhostItemCtrl.h"

void GhostChuiZiAnim::Register() {
  TypeRegistry::Get()
      .ComponentType<GhostChuiZiAnim, DragItemAnimLauncher>("GhostChuiZiAnim")
      .Field("slot", &GhostChuiZiAnim::slot)
      .Field("xingXingGO", &GhostChuiZiAnim::xingXingGO)
      .Field("finEvent", &GhostChuiZiAnim::finEvent)
      .Method("Play", &GhostChuiZiAnim::Play)
      .Method("Finish", &GhostChuiZiAnim::Finish);
}

void GhostChuiZiAnim::OnCreated() {
  if (xingXingGO) xingXingGO->SetActive(false);
}

void GhostChuiZiAnim::AnimPlay(SceneObject* targetGO) {
  if (Guide* guide = Guide::Instance()) guide->End();
  // Tweens run on scaled time, so under the teaching freeze the swing below would hardly move.
  Clock::SetTimeScale(1);
  if (GhostGame::Exists()) GhostGame::Instance()->isTeaching = false;
  GhostItemCtrl* ghost = GetObject()->GetComponentInParent<GhostItemCtrl>();
  if (ghost) ghost->AnimStop();
  Transform* at = slot.Get();
  if (!IsAlive(targetGO) || !at) {
    Log::Warning("GhostChuiZiAnim: no hammer or slot on " + Name());
    return;
  }
  if (auto* canvas = targetGO->GetComponent<Canvas>()) {
    canvas->overrideSorting = true;
    canvas->sortingOrder = kHammerOrder;
  }
  Transform* hammer = targetGO->GetTransform();
  hammer->SetParent(at, true);
  Tweens::LocalMove(hammer, Vec3(), 0.1f);
  Tweens::LocalRotate(hammer, Vec3(), 0.1f);
  // The slot takes 0.2 s to turn to -30 degrees and 0.1 s back, so a swing begun at 0.1 s ends at
  // 0.4 s, just when the hit below lands.
  MySuperInvoke::Run(at, 0.1f, [swing = at] {
    Tweens::LocalRotate(swing, Vec3(0, 0, -30), 0.2f).OnComplete(swing, [swing] {
      Tweens::LocalRotate(swing, Vec3(), 0.1f);
    });
  });
  // Ghost and stars are held as Refs and tested on use, as either may be gone by the time the hit
  // lands.
  Ref<GhostItemCtrl> hit(ghost);
  Ref<SceneObject> stars(xingXingGO.Get());
  MySuperInvoke::Run(0.4f, [hit, stars] {
    MyPlaySound::Play("碰娃娃");
    if (hit) hit->BeAttacked();
    if (stars) stars->SetActive(true);
  });
  MySuperInvoke::Run(targetGO, 0.6f, [item = targetGO] {
    if (auto* drag = item->GetComponent<DragItem>()) drag->ContinueCtrl();
  });
}
