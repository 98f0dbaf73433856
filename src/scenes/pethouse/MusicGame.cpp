/*
 * Runs the round of the music game: OnFrame makes notes and times the disturbances, while tapped
 * notes report back through AddScore. The score drives both the bar and the pet, and it falls
 * again when a disturbance comes. Reaching scoreMax does not end the round at once: it stops new
 * notes and disturbances, and Finish follows when the last note has gone. Play has to come first,
 * since it fetches the pet controller and resets the state OnFrame reads.
 */
#include "src/scenes/pethouse/MusicGame.h"

#include "engine/audio/Audio.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/presentation/anim/ScaleController.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/guides/Guide.h"
#include "src/scenes/pethouse/BedRoomGameManager.h"
#include "src/scenes/pethouse/BedRoomPetItemCtrl.h"
#include "src/scenes/pethouse/MusicItemCtrl.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/ScoreBar.h"

void MusicGame::Register() {
  TypeRegistry::Get()
      .ComponentType<MusicGame>("MusicGame")
      .Field("shanYangPack", &MusicGame::shanYangPack)
      .Field("prefab", &MusicGame::prefab)
      .Field("entityParent", &MusicGame::entityParent)
      .Field("petItemCtrl", &MusicGame::petItemCtrl)
      .Field("gameBGSound", &MusicGame::gameBGSound)
      .Field("bgSoundOld", &MusicGame::bgSoundOld)
      .Field("scaleController", &MusicGame::scaleController)
      .Field("nextCreateTime", &MusicGame::nextCreateTime)
      .Field("isPlaying", &MusicGame::isPlaying)
      .Field("isTeaching", &MusicGame::isTeaching)
      .Field("score", &MusicGame::score)
      .Field("scoreMax", &MusicGame::scoreMax)
      .Field("lastTime", &MusicGame::lastTime)
      .Field("waitTime", &MusicGame::waitTime)
      .Field("isGameOver", &MusicGame::isGameOver)
      .Field("finEvent", &MusicGame::finEvent)
      .Method("Play", &MusicGame::Play)
      .Method("AddScore", &MusicGame::AddScore)
      .Method("BeAttacked", &MusicGame::BeAttacked)
      .Method("Finish", &MusicGame::Finish)
      .Method("Pause", &MusicGame::Pause);
}

void MusicGame::Play() {
  petItemCtrl.Reset(BedRoomGameManager::Instance()->petItemCtrl.Get());
  if (scaleController) scaleController->ToNormal();
  isPlaying = true;
  // The first disturbance can come 15 s after the start.
  lastTime = Clock::Time() + 10;
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
  score = 0;
  isGameOver = false;
  isTeaching = true;
  // Notes left from an earlier round would still count as live children and hold back the finish.
  PetHouseTools::DestroyChildren(entityParent.Get());
  if (gameBGSound) Audio::PlayMusic(gameBGSound);
}

void MusicGame::OnFrame() {
  if (!isPlaying) return;
  const double now = Clock::Time();
  // isGameOver keeps a won round from losing a point while its last notes glide out.
  if (!isGameOver && now > lastTime + waitTime) BeAttacked();
  if (isPlaying && now > nextCreateTime && score < scoreMax) {
    if (SceneObject* note = GameObjectTools::CreateEntity(prefab.Get(), entityParent.Get())) {
      if (auto* item = note->GetComponent<MusicItemCtrl>()) item->Play();
    } else if (!spawnWarned_) {
      Log::Warning("MusicGame: no note template or parent on " + Name());
      spawnWarned_ = true;
    }
    // Set even when no note could be made, so a scene without a template retries after 0.5 to 1.5
    // s rather than on the next frame.
    nextCreateTime = now + Random::Range(0.5f, 1.5f);
  }
  // At 25 of 25 nothing new is made, yet notes on their way, tapped ones included, still glide to
  // their end and destroy themselves there; the count reaches zero after that.
  if (score >= scoreMax && PetHouseTools::LiveChildCount(entityParent.Get()) == 0) Finish();
}

void MusicGame::ShowProgress() {
  ScoreBar::Move(score, scoreMax);
  if (petItemCtrl) petItemCtrl->UpdatePetDisplay(ScoreBar::Share(score, scoreMax));
}

void MusicGame::AddScore() {
  if (shanYangPack && !shanYangPack->GetObject()->GetComponentsInChildren<MusicItemCtrl>().empty()) {
    isTeaching = false;
    freeze.Wake();
  }
  // A point restarts the quiet time: with waitTime 5, a hit at 40 s puts the next disturbance
  // after 45 s.
  lastTime = Clock::Time();
  const bool won = ScoreBar::Add(score, scoreMax);
  if (petItemCtrl) petItemCtrl->UpdatePetDisplay(ScoreBar::Share(score, scoreMax));
  if (!won) return;
  // The frame finishes once the last note is gone.
  isGameOver = true;
  ScoreBar::Close(this, 0.5f);
}

void MusicGame::BeAttacked() {
  // Without this restart the condition in OnFrame would hold on the next frame too, and a point
  // would go with each frame.
  lastTime = Clock::Time();
  if (score > 0) --score;
  ShowProgress();
  if (petItemCtrl) petItemCtrl->BeAttacked();
}

void MusicGame::Finish() {
  // Cleared first, so OnFrame does not come here again on the next frame.
  isPlaying = false;
  if (LimitExec::Instance()->IsUsable("Finish", 10, this)) {
    finEvent.Invoke();
    if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide();
    BedRoomGameManager::Instance()->GameSuccess();
  }
  if (bgSoundOld) Audio::PlayMusic(bgSoundOld);
}

// The early return makes a second call do nothing, so a guide put up later for something else is
// not ended by it.
void MusicGame::EndTeaching() {
  if (!isTeaching) return;
  isTeaching = false;
  freeze.Wake();
  if (Guide* guide = Guide::Instance()) guide->End();
}

void MusicGame::Pause() {
  if (score == 0) freeze.Hold();
}

// A game left in its teaching freeze must not leave the next scene frozen.
void MusicGame::OnDestroyed() { freeze.Release(); }
