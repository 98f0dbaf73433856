#include "src/scenes/pethouse/TiaoShengGame.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "src/core/LimitExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/widgets/CountDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/anim/UIJumpAnim.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/guides/Guide.h"
#include "src/scenes/pethouse/CanTingPetCtrl.h"
#include "src/scenes/pethouse/CanTingPetSelectCtrl.h"
#include "src/scenes/pethouse/HuaYuanGameManager.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/ScoreBar.h"

void TiaoShengGame::Register() {
  using G = TiaoShengGame;
  TypeRegistry::Get()
      .ComponentType<G>("TiaoShengGame")
      .Field("imgs", &G::imgs)
      .Field("time", &G::time)
      .Field("index", &G::index)
      .Field("fadeTime", &G::fadeTime)
      .Field("lastPlayTime", &G::lastPlayTime)
      .Field("jumpAnim", &G::jumpAnim)
      .Field("successPos", &G::successPos)
      .Field("failPos1", &G::failPos1)
      .Field("countDown", &G::countDown)
      .Field("canTingPetSelectCtrl", &G::canTingPetSelectCtrl)
      .Field("jumpTime", &G::jumpTime)
      .Field("jumpSuccess", &G::jumpSuccess)
      .Field("isPlaying", &G::isPlaying)
      .Field("score", &G::score)
      .Field("finEvent", &G::finEvent)
      .Method("Init", &G::Init)
      .Method("Play", &G::Play)
      .Method("ShowNext", &G::ShowNext)
      .Method("ReStart", &G::ReStart)
      .Method("AddScore", &G::AddScore)
      .Method("Finish", &G::Finish)
      .Method("Stop", &G::Stop);
}

void TiaoShengGame::Init() {
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->ShowImmediately();
}

void TiaoShengGame::ShowOnly(int shown) {
  for (size_t i = 0; i < imgs.size(); ++i) {
    Transform* img = imgs[i].Get();
    if (!img) continue;
    const bool on = static_cast<int>(i) == shown;
    img->GetObject()->SetActive(on);
    MyUGUI::FadeImmediate(img, on ? 1.0f : 0.0f);
  }
}

void TiaoShengGame::Play() {
  if (countDown) countDown->Play();
  score = 0;
  if (canTingPetSelectCtrl) canTingPetSelectCtrl->Reset();
  MySuperInvoke::Run(this, 3, [this] {
    isPlaying = true;
    ShowOnly(index);
    MySuperInvoke::Run(this, 0.2f, [this] {
      if (jumpTime >= 0) return;
      freeze_.Hold();
      if (Guide* guide = Guide::Instance()) guide->CreateAt(GetTransform());
    });
  });
}

void TiaoShengGame::ShowNext() {
  if (imgs.empty()) return;
  if (index < 0 || index >= static_cast<int>(imgs.size())) index = 0;
  if (Transform* old = imgs[static_cast<size_t>(index)].Get()) {
    old->GetObject()->SetActive(true);
    MyUGUI::Fade(old, 0.0f, fadeTime);
  }
  index = (index + 1) % static_cast<int>(imgs.size());
  if (Transform* now = imgs[static_cast<size_t>(index)].Get()) {
    now->GetObject()->SetActive(true);
    MyUGUI::Fade(now, 1.0f, fadeTime);
  }
}

void TiaoShengGame::OnFrame() {
  if (!isPlaying) return;
  const double now = Clock::Time();
  if (now > lastPlayTime + time) {
    lastPlayTime = now;
    ShowNext();
    if (index == kUnderPet) Judge(now);
  }
  if (!isPlaying) return;
  jumper_.TakeNewPress();
  if (Input::GetKeyDown(KeyCode::Space) || jumper_.Held()) {
    // The first touch ends the lesson; its hand would otherwise stay over the garden.
    if (Clock::TimeScale() == kTeachScale)
      if (Guide* guide = Guide::Instance()) guide->End();
    freeze_.Wake();
    if (LimitExec::Instance()->IsUsable("Jump", kJumpEvery, this)) {
      if (jumpAnim) jumpAnim->PlayOneTime();
      jumpTime = Clock::Time();
      jumpSuccess = true;
    }
  }
}

void TiaoShengGame::Judge(double now) {
  const double d = std::abs(now - jumpTime);
  if (d < time || d > 10 * time) {
    PetHouseTools::ShowWord(failPos1.Get(), false);
    jumpSuccess = false;
    if (CanTingPetCtrl* pet = CanTingPetCtrl::Instance.Get()) {
      pet->JumpFail();
    } else {
      Log::Warning("TiaoShengGame: no pet puppet to trip");
    }
    ReStart();
  } else if (jumpSuccess) {
    PetHouseTools::ShowWord(successPos.Get(), true);
    jumpSuccess = false;
    AddScore();
  }
}

void TiaoShengGame::ReStart() {
  isPlaying = true;
  lastPlayTime = Clock::Time() + 2;
  MySuperInvoke::Run(this, 2, [this] {
    index = 0;
    ShowOnly(0);
  });
}

void TiaoShengGame::AddScore() {
  if (!ScoreBar::Add(score, kScoreMax)) return;
  isPlaying = false;
  ScoreBar::Close(this, 0.8f, [this] { Finish(); });
}

void TiaoShengGame::Finish() {
  finEvent.Invoke();
  HuaYuanGameManager::Instance()->Finish();
  MySuperInvoke::Run(this, 1.7f, [this] {
    if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->HideImmediately();
  });
}

// A game left in its teaching freeze must not leave the next scene frozen.
void TiaoShengGame::OnDestroyed() { freeze_.Release(); }
