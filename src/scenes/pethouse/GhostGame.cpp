/*
 * Runs one round of the ghost game from Play to Finish. Play resets the score and clears the old
 * ghosts; from then on OnFrame creates ghosts, watches the frozen hammer and looks for the win.
 * Ghosts and hammer report back: PetBeAttacked for a ghost that got through, GhostBeAttackedEffect
 * and AddScore for one knocked out. isPlaying gates the frame work, while isTeaching and freeze_
 * govern the hint. Both the ghost limit and the win are judged from the live children of
 * ghostParent, so nothing but ghosts may live there.
 */
#include "src/scenes/pethouse/GhostGame.h"

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/effects/MarkDisplayEffect.h"
#include "src/core/presentation/anim/ScaleController.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"
#include "src/scenes/pethouse/BedRoomGameManager.h"
#include "src/scenes/pethouse/BedRoomPetItemCtrl.h"
#include "src/scenes/pethouse/GhostChuiZiAnim.h"
#include "src/scenes/pethouse/GhostItemCtrl.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/ScoreBar.h"

namespace {
constexpr const char* kTeachGuide = "TeachGuide";
}

void GhostGame::Register() {
  TypeRegistry::Get()
      .ComponentType<GhostGame>("GhostGame")
      .Field("startPosArray", &GhostGame::startPosArray)
      .Field("endPos", &GhostGame::endPos)
      .Field("ghostParent", &GhostGame::ghostParent)
      .Field("ghostPrefabsTran", &GhostGame::ghostPrefabsTran)
      .Field("dragItem", &GhostGame::dragItem)
      .Field("petItemCtrl", &GhostGame::petItemCtrl)
      .Field("markEffectEndPos", &GhostGame::markEffectEndPos)
      .Field("scaleController", &GhostGame::scaleController)
      .Field("isPlaying", &GhostGame::isPlaying)
      .Field("isTeaching", &GhostGame::isTeaching)
      .Field("score", &GhostGame::score)
      .Field("scoreMax", &GhostGame::scoreMax)
      .Field("finEvent", &GhostGame::finEvent)
      .Method("Play", &GhostGame::Play)
      .Method("AddScore", &GhostGame::AddScore)
      .Method("Finish", &GhostGame::Finish);
}

void GhostGame::Play() {
  petItemCtrl.Reset(BedRoomGameManager::Instance()->petItemCtrl.Get());
  score = 0;
  PetHouseTools::DestroyChildren(ghostParent.Get());
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
  isPlaying = true;
  if (dragItem) dragItem->Play();
  if (scaleController) scaleController->ToZoom();
  // The flags are read when the 5 s are up, not now: a hammer landing before that clears
  // isTeaching, and no hint comes.
  MySuperInvoke::Run(this, 5, [this] {
    if (isPlaying && isTeaching) Teach();
  });
}

void GhostGame::Teach() {
  freeze_.Hold();
  if (dragItem) dragItem->Play();
  Guide* guide = Guide::Instance();
  Transform* first = nullptr;
  if (ghostParent)
    for (Transform* ghost : MethodExtensionForTransform::GetAllChild(ghostParent.Get()))
      if (IsAlive(ghost->GetObject())) {
        first = ghost;
        break;
      }
  // The hint leads to the ghost's moveItem and not to its root, because only moveItem travels; the
  // root stays where it was created.
  Transform* target = first ? first->Find("moveItem") : nullptr;
  if (!guide || !dragItem || !target) {
    Log::Warning("GhostGame: no guide, hammer or ghost to show the way to; no hint");
    return;
  }
  guide->CreateAtLoop(dragItem->GetTransform(), target, kTeachGuide);
}

void GhostGame::OnFrame() {
  if (!isPlaying) return;
  // Takes over only while time is slowed and the hammer is going home out of the child's hand.
  // hammerHoming_ keeps the tweens from being started afresh on every frame.
  if (freeze_.Held() && Clock::TimeScale() < 1 && dragItem && dragItem->isBackHomeAniming && !dragItem->isPickUp &&
      !hammerHoming_)
    HammerHomeInRealTime();
  if (LimitExec::Instance()->IsUsable("CreateItem", 2, this) &&
      PetHouseTools::LiveChildCount(ghostParent.Get()) < kMostGhosts && score < scoreMax)
    CreateGhost();
  // Reaching the goal stops new ghosts but doesn't end the round at once. With a score of 10 of 10
  // and three ghosts left, Finish waits until those three have been destroyed, whether hit or
  // drifted off.
  if (score >= scoreMax && PetHouseTools::LiveChildCount(ghostParent.Get()) == 0) Finish();
}

// The freeze slows the hammer's way home a thousandfold: let go anywhere, even off the screen, it
// would lie out of reach for minutes. It goes home in real time instead.
void GhostGame::HammerHomeInRealTime() {
  DragItem* hammer = dragItem.Get();
  Transform* t = hammer->GetTransform();
  // Drops the slowed tweens already on the hammer, which would otherwise pull against the two
  // started below.
  Tweens::Kill(t, false);
  hammerHoming_ = true;
  Ref<DragItem> ref(hammer);
  Tweens::LocalRotate(t, Vec3{}, hammer->backHomeTime).SetRealTime();
  Tweens::LocalMove(t, hammer->defPos, hammer->backHomeTime).SetRealTime().OnComplete(this, [this, ref] {
    hammerHoming_ = false;
    // The hammer may have been picked up again on the way; snapping it home then would tear it
    // from the child's hand.
    if (ref && ref->isBackHomeAniming && !ref->isPickUp) ref->BackHomeImmediate();
  });
}

// Makes one ghost from a random template at a random start point. Whatever is missing ends in the
// same branch below: one warning for the component's life and no ghost.
void GhostGame::CreateGhost() {
  Transform* templ = MethodExtensionForTransform::GetRandomChild(ghostPrefabsTran.Get());
  std::vector<Transform*> starts;
  // Empty entries are left out first, so the random pick is made among real points only.
  for (auto& s : startPosArray)
    if (s) starts.push_back(s.Get());
  Transform* start = MethodExtensionForTransform::GetRandomTran(starts);
  SceneObject* copy = templ && start && endPos ? GameObjectTools::CreateEntity(templ->GetObject(), ghostParent.Get()) : nullptr;
  GhostItemCtrl* ghost = copy ? copy->GetComponent<GhostItemCtrl>() : nullptr;
  if (!ghost) {
    if (!spawnWarned_) Log::Warning("GhostGame: no ghost template, start point, end point or parent on " + Name());
    spawnWarned_ = true;
    // A copy without a GhostItemCtrl would never move or leave, yet it would count as a live child
    // and hold up the win for good.
    if (copy) engine::Destroy(copy);
    return;
  }
  // Both points must be set before Play, which refuses to start a ghost without them.
  ghost->startPos.Reset(start);
  ghost->endPos.Reset(endPos.Get());
  ghost->Play();
  if (dragItem) {
    // The ghost's launcher becomes one more place where the hammer may be dropped. PetBeAttacked
    // takes it off the list again if the ghost gets through.
    if (auto* launcher = copy->GetComponentInChildren<GhostChuiZiAnim>())
      if (std::vector<Ref<Transform>>* targets = dragItem->targetTrans()) targets->emplace_back(launcher->GetTransform());
    if (!isTeaching) dragItem->Play();
  }
}

void GhostGame::PetBeAttacked(GhostChuiZiAnim* ghost) {
  // From a score of 10 on, a ghost that gets through no longer scares the pet.
  if (score > 9) return;
  if (petItemCtrl) petItemCtrl->BeAttacked();
  if (dragItem) {
    // The ghost still drifts about for a while after its scare, so its launcher is removed now to
    // keep the hammer from landing on it.
    if (IsAlive(ghost)) dragItem->RemoveTarget(ghost->GetTransform());
    dragItem->Play();
  }
}

void GhostGame::GhostBeAttackedEffect(Transform* ghost) {
  if (!IsAlive(ghost)) return;
  MarkDisplayEffect::Instance()->Create(ghost->Position(), markEffectEndPos.Get(), 1);
}

void GhostGame::EndTeaching() {
  isTeaching = false;
  if (Guide* guide = Guide::Instance()) guide->Cancel(kTeachGuide);
  freeze_.Release();
}

// A game left in its teaching must not leave the next scene frozen.
void GhostGame::OnDestroyed() { freeze_.Release(); }

void GhostGame::AddScore() {
  if (Guide* guide = Guide::Instance()) guide->Cancel(kTeachGuide);
  freeze_.Wake();
  // Ghosts hit just before the goal still fade out, but the game counts only to its goal.
  if (score >= scoreMax) return;
  // The levels go by the score before this point is counted. At one point a hit, the third hit
  // finds 2 and sets level 1, the sixth finds 5 and sets level 2, and the tenth finds 9 and sets
  // level 3.
  const int before = score;
  ScoreBar::Count(score);
  if (petItemCtrl) {
    if (before == 2) petItemCtrl->SetSleepLv(1);
    if (before == 5) petItemCtrl->SetSleepLv(2);
    if (before == 9) petItemCtrl->SetSleepLv(3);
  }
  Log::Info("GhostGame: score " + std::to_string(score));
  // The bar moves once the ghost's fade is over, to the score by then.
  MySuperInvoke::Run(this, 2.5f, [this] { ScoreBar::Move(score, scoreMax); });
}

void GhostGame::Finish() {
  ScoreBar::Close(this, 1.5f);
  // The score stays at its goal and the field stays empty, so OnFrame would call Finish again on
  // the next frame if isPlaying were still set.
  isPlaying = false;
  // Finish can also be called by its registered name, so this keeps a second call within 10 s from
  // announcing the win twice.
  if (!LimitExec::Instance()->IsUsable("Finish", 10, this)) return;
  finEvent.Invoke();
  BedRoomGameManager::Instance()->GameSuccess();
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide();
  PetHouseTools::DestroyChildren(ghostParent.Get());
}
