/*
 * Runs a round of timed spawning. While isPlaying is set, OnFrame copies a sheep under
 * entityParent and starts it, and the sheep report back through AddScore or BeAttacked. The score
 * controls both ends of the round: spawning stops at scoreMax, and Finish follows when no live
 * child is left under the parent. Play has to come first, because it fetches the pet controller,
 * clears the old score and sheep, and opens the frame loop.
 */
#include "src/scenes/pethouse/YangGame.h"

#include "engine/time/Clock.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/anim/ScaleController.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/pethouse/BedRoomGameManager.h"
#include "src/scenes/pethouse/BedRoomPetItemCtrl.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/ScoreBar.h"
#include "src/scenes/pethouse/YangItemCtrl.h"

void YangGame::Register() {
  TypeRegistry::Get()
      .ComponentType<YangGame>("YangGame")
      .Field("guideGO", &YangGame::guideGO)
      .Field("prefab", &YangGame::prefab)
      .Field("entityParent", &YangGame::entityParent)
      .Field("petItemCtrl", &YangGame::petItemCtrl)
      .Field("scaleController", &YangGame::scaleController)
      .Field("nextCreateTime", &YangGame::nextCreateTime)
      .Field("isPlaying", &YangGame::isPlaying)
      .Field("score", &YangGame::score)
      .Field("scoreMax", &YangGame::scoreMax)
      .Field("isGameOver", &YangGame::isGameOver)
      .Field("finEvent", &YangGame::finEvent)
      .Method("Play", &YangGame::Play)
      .Method("ShowGuide", &YangGame::ShowGuide)
      .Method("AddScore", &YangGame::AddScore)
      .Method("BeAttacked", &YangGame::BeAttacked)
      .Method("Finish", &YangGame::Finish);
}

void YangGame::OnCreated() {
  if (guideGO) guideGO->SetActive(false);
}

void YangGame::Play() {
  petItemCtrl.Reset(BedRoomGameManager::Instance()->petItemCtrl.Get());
  isPlaying = true;
  if (scaleController) scaleController->ToZoom();
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
  score = 0;
  isGameOver = false;
  PetHouseTools::DestroyChildren(entityParent.Get());
}

void YangGame::OnFrame() {
  if (!isPlaying) return;
  const double now = Clock::Time();
  // nextCreateTime is a clock reading, not a countdown: a sheep made at 10.0 puts the next one
  // after 13.5.
  if (now > nextCreateTime && score < scoreMax) {
    SceneObject* sheep = GameObjectTools::CreateEntity(prefab.Get(), entityParent.Get());
    if (YangItemCtrl* item = sheep ? sheep->GetComponent<YangItemCtrl>() : nullptr) {
      item->Play();
    } else if (!spawnWarned_) {
      Log::Warning("YangGame: no sheep template or parent on " + Name());
      spawnWarned_ = true;
    }
    // Moved on even when no sheep could be made, so a failed spawn is tried again after 3.5 s and
    // not on the next frame.
    nextCreateTime = now + kSheepEvery;
  }
  // Waiting for an empty parent lets sheep already on their way hop out before the view fades.
  if (score >= scoreMax && PetHouseTools::LiveChildCount(entityParent.Get()) == 0) Finish();
}

void YangGame::ShowGuide() { PetHouseTools::ShowFor(guideGO.Get(), 1.5f); }

void YangGame::AddScore() {
  const bool won = ScoreBar::Add(score, scoreMax);
  if (petItemCtrl) petItemCtrl->UpdatePetDisplay(ScoreBar::Share(score, scoreMax));
  if (!won) return;
  // The frame finishes once the last sheep is gone.
  isGameOver = true;
  ScoreBar::Close(this, 0.5f);
}

void YangGame::BeAttacked() {
  if (petItemCtrl) petItemCtrl->BeAttacked();
}

void YangGame::Finish() {
  // Cleared before the limiter is asked, so the frame loop stops even when the rest is refused.
  isPlaying = false;
  if (!LimitExec::Instance()->IsUsable("Finish", 10, this)) return;
  finEvent.Invoke();
  MyUGUI::Fade(GetTransform(), 0.0f, 2);
  BedRoomGameManager::Instance()->GameSuccess();
  // The delay matches the fade's length, so the view is hidden and the sheep are removed after the
  // fade has had its time.
  MySuperInvoke::Run(this, 2, [this] {
    if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->HideImmediately();
    PetHouseTools::DestroyChildren(entityParent.Get());
  });
}
