/*
 * Takes the child from the garden panel into one of five games and back. GameStart swaps the
 * garden view for the game area while the screen is black, readies the chosen game there and
 * starts it shortly after the picture returns. A game reports its end through Finish or
 * FinishWithoutEffect, and both lead to Return, which swaps the views back and fires finEvent.
 * Games 1 and 5 are built from templates for each start and destroyed on return, while games 2 to
 * 4 stay in the scene and are only initialised again. ShowXiangFaKuang is the way out of the room
 * itself.
 */
#include "src/scenes/pethouse/HuaYuanGameManager.h"

#include "src/core/GameObjectTools.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/scenes/pethouse/BingGanGame.h"
#include "src/scenes/pethouse/PaoPaoGameManager.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/PinTuGameManager.h"
#include "src/scenes/pethouse/SmallWin.h"
#include "src/scenes/pethouse/TanTiaoGame.h"
#include "src/scenes/pethouse/TiaoShengGame.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"

void HuaYuanGameManager::Register() {
  using M = HuaYuanGameManager;
  TypeRegistry::Get()
      .ComponentType<M>("HuaYuanGameManager")
      .Field("uiView", &M::uiView)
      .Field("btn1", &M::btn1)
      .Field("btn2", &M::btn2)
      .Field("btn3", &M::btn3)
      .Field("btn4", &M::btn4)
      .Field("btn5", &M::btn5)
      .Field("game1Prefab", &M::game1Prefab)
      .Field("game1", &M::game1)
      .Field("game2", &M::game2)
      .Field("game3", &M::game3)
      .Field("game4", &M::game4)
      .Field("game5Prefab", &M::game5Prefab)
      .Field("game5", &M::game5)
      .Field("pack1", &M::pack1)
      .Field("pack2", &M::pack2)
      .Field("nextBtn", &M::nextBtn)
      .Field("liZi", &M::liZi)
      .Field("finEvent", &M::finEvent)
      .Method("Play", &M::Play)
      .Method("Game1Start", &M::Game1Start)
      .Method("Game2Start", &M::Game2Start)
      .Method("Game3Start", &M::Game3Start)
      .Method("Game4Start", &M::Game4Start)
      .Method("Game5Start", &M::Game5Start)
      .Method("GameStart", &M::GameStart)
      .Method("Finish", &M::Finish)
      .Method("FinishWithoutEffect", &M::FinishWithoutEffect)
      .Method("ShowXiangFaKuang", &M::ShowXiangFaKuang);
}

void HuaYuanGameManager::OnCreated() {
  // Sets which rooms the bubble offers; this has to be done before ShowXiangFaKuang plays it.
  XiangFaKuangCtrl::Instance()->ChangeShowNames({"浴室", "练歌"});
  if (Button* next = nextBtn.Get()) next->onClick.AddListener([this] { ShowXiangFaKuang(); }, this);
}

// Gives null both without a button and for a button with no ViewItemDisplay, so callers need only
// the one test.
ViewItemDisplay* HuaYuanGameManager::NextDisplay() const {
  return nextBtn ? nextBtn->GetObject()->GetComponent<ViewItemDisplay>() : nullptr;
}

void HuaYuanGameManager::Play() {
  if (uiView) uiView->Show();
}

void HuaYuanGameManager::GameStart(int gameIndex) {
  // All five buttons share this key, so within 3 s of one start a tap on a different game is
  // dropped too, and two transitions can't overlap from quick taps.
  if (!LimitExec::Instance()->IsUsable("GameStart", kStartEvery, this)) return;
  if (ViewItemDisplay* next = NextDisplay()) next->Hide(true);
  BlackViewTransition::GetActiveBlackView()->Play(
      this,
      [m = this, gameIndex] {
        if (m->pack1) m->pack1->SetActive(false);
        if (m->pack2) m->pack2->SetActive(true);
        if (m->uiView) m->uiView->HideImmediately();
        // Preparing belongs to the black part of the transition, so the child doesn't see the old
        // game go or the new one being built.
        m->MakeReady(gameIndex);
      },
      [m = this, gameIndex] {
        // Init has already run by now; play itself waits another 0.7 s, so the game doesn't begin
        // the moment the picture is back.
        MySuperInvoke::Run(m, kPlayAfterTransition, [m, gameIndex] {
          m->PlayGame(gameIndex);
        });
      });
}

void HuaYuanGameManager::MakeReady(int gameIndex) {
  Transform* area = pack2 ? pack2->GetTransform() : nullptr;
  switch (gameIndex) {
    case 1: {
      // Return normally clears the last game; this covers a start without a Return before it.
      // DestroyNow is used because the new copy goes into the same area at once, and the two must
      // not stand side by side.
      if (game1) engine::DestroyNow(game1->GetObject());
      SceneObject* made = GameObjectTools::CreateEntity(game1Prefab.Get(), area);
      // Reset runs even when nothing was made, so that game1 doesn't keep pointing at the game
      // just destroyed.
      game1.Reset(made ? made->GetComponent<PinTuGameManager>() : nullptr);
      if (game1) {
        game1->Init();
      } else {
        Log::Warning("HuaYuanGameManager: no jigsaw made from the template; nothing plays");
      }
      break;
    }
    case 2:
      if (game2) game2->Init();
      break;
    case 3:
      if (game3) game3->Init();
      break;
    case 4:
      if (game4) game4->Init();
      break;
    case 5: {
      // Rebuilt in the same way as game 1, for the same reasons.
      if (game5) engine::DestroyNow(game5->GetObject());
      SceneObject* made = GameObjectTools::CreateEntity(game5Prefab.Get(), area);
      game5.Reset(made ? made->GetComponent<TanTiaoGame>() : nullptr);
      if (game5) {
        game5->Init();
      } else {
        Log::Warning("HuaYuanGameManager: no balloon game made from the template; nothing plays");
      }
      break;
    }
    // Game1Start to Game5Start pass 1 to 5, so only a direct call of GameStart with another number
    // gets here.
    default:
      Log::Warning("HuaYuanGameManager: no game " + std::to_string(gameIndex));
      break;
  }
}

void HuaYuanGameManager::PlayGame(int gameIndex) {
  // The index counts from 1. The Refs are read only now, after MakeReady has filled game1 and
  // game5 with the new copies.
  PetHouseTools::PlayNth(gameIndex, game1, game2, game3, game4, game5);
}

void HuaYuanGameManager::Finish() {
  if (!LimitExec::Instance()->IsUsable("Finish", kWinEvery, this)) return;
  SmallWin::Cheer(liZi.Get());
  MySuperInvoke::Run(this, kReturnAfterWin, [this] {
    Return();
  });
}

void HuaYuanGameManager::FinishWithoutEffect() {
  // The key is the same as in Finish, so when both are called within 5 s only the first counts and
  // Return runs once.
  if (!LimitExec::Instance()->IsUsable("Finish", kWinEvery, this)) return;
  Return();
}

void HuaYuanGameManager::Return() {
  BlackViewTransition::GetActiveBlackView()->Play(
      this,
      [m = this] {
        if (m->pack1) m->pack1->SetActive(true);
        if (m->pack2) m->pack2->SetActive(false);
        // Destroyed under the black screen. The Refs are then emptied, so the next MakeReady
        // doesn't destroy the same objects a second time. Games 2 to 4 are kept.
        if (m->game1) engine::Destroy(m->game1->GetObject());
        if (m->game5) engine::Destroy(m->game5->GetObject());
        m->game1.Reset();
        m->game5.Reset();
      },
      [m = this] {
        if (ViewItemDisplay* next = m->NextDisplay()) next->Show(true);
        if (m->uiView) m->uiView->Show(true);
        // Fired last, so listeners find the garden view, the panel and the next button already
        // back.
        m->finEvent.Invoke();
      });
}

void HuaYuanGameManager::ShowXiangFaKuang() {
  if (uiView) uiView->Hide(true);
  if (ViewItemDisplay* next = NextDisplay()) next->Hide(true);
  ParticleManager::BigSuccess();
  MyPlaySound::SmallSuccess();
  // Leaves the particles and the sound the same 1.2 s that a won game gets before the bubble comes
  // up.
  MySuperInvoke::Run(kReturnAfterWin, [] { XiangFaKuangCtrl::Instance()->Play(); });
}
