/*
 * Turns the Escape key into the exit step of the running edition. OnFrame reads the key each
 * frame; a native ad takes the press first, otherwise ExitAction checks the action type, the scene
 * loader and the time scale. It then closes an open list, opens an exit dialog or calls the
 * plug-in, depending on the edition. Without an ad manager nothing happens.
 */
#include "src/scenes/BackBtnAction.h"

#include "engine/device/PluginBridge.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/ExitWithRecommendedGame.h"
#include "src/publishing/ExitWithRecommendedGame_HonorOverseas.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/NativeADLoadAnim.h"
#include "src/publishing/RecommendedGameListCtrl.h"
#include "src/publishing/RecommendedGameListCtrl_HonorOverseas.h"
#include "src/scenes/GameSceneRunManager.h"
#include "src/scenes/MySceneLoader.h"

namespace {

void DomesticExitDialog() {
  if (ExitWithRecommendedGame* d = ExitWithRecommendedGame::Instance()) d->Show();
  else Log::Info("BackBtnAction: no exit dialog");
}

}  // namespace

void BackBtnAction::OnFrame() {
  MyADManager* m = MyADManager::Instance();
  if (!m) return;
  const bool pressed = Input::GetKeyDown(KeyCode::Escape);
  // This branch returns whether or not the key was pressed, so no exit dialog opens while a native
  // ad is up. The press closes the ad only once it is displayed and outside the Google edition;
  // otherwise it is dropped.
  if (m->isNativeADShowing) {
    if (pressed && MyADManager::IsNativeADDisplayed() && m->aDType != ADType::Google) {
      MyADManager::StaticCloseNative();
      if (auto* panel = FindComponent<NativeADLoadAnim>()) panel->AnimEnd();
    }
    return;
  }
  if (pressed) ExitAction();
}

void BackBtnAction::ExitAction() {
  if (backActionType != BackActionType::ExitGame) return;
  // ExitAction is also registered by name and can run without OnFrame, so it checks the manager
  // itself.
  MyADManager* m = MyADManager::Instance();
  if (!m) return;
  // A dialog opened now would stand over the scene that comes, or over the one still fading in.
  const MySceneLoader* loader = MySceneLoader::SceneLoaderInstance().Get();
  if (MySceneLoader::ChangeUnderWay() || (loader && (loader->FadingIn || loader->FadingOut))) {
    Log::Info("BackBtnAction: a scene change is under way; no exit is offered");
    return;
  }
  // A time scale of 0.1 or less counts as paused. The Tencent and All cases don't look at this;
  // the others do nothing while paused.
  const bool running = Clock::TimeScale() > 0.1f;
  switch (m->aDType) {
    case ADType::Oppo:
      if (!m->isOppoGame) {
        if (!running) return;
        RecommendedGameListCtrl* list = RecommendedGameListCtrl::Instance();
        // An open list uses up this press; the dialog needs another one.
        if (list && list->isShow) list->Hide();
        else DomesticExitDialog();
      } else if (running) {
        PluginBridge::Call("ExitGame");
      }
      break;
    case ADType::Vivo:
      if (!running) return;
      // With isVivoJuHe set the game shows its own dialog; otherwise the ad manager handles the
      // exit.
      if (m->isVivoJuHe) DomesticExitDialog();
      else m->VivoExit();
      break;
    case ADType::Honor: {
      if (!running) return;
      RecommendedGameListCtrl* list = RecommendedGameListCtrl::Instance();
      if (list && list->isShow) list->Hide();
      else DomesticExitDialog();
      break;
    }
    case ADType::Tencent:
    case ADType::All:
      // The function returns a reference, so the assignment clears the shared flag: the first
      // press calls "ShowCommon" and later ones "ShowExit" while it stays false.
      if (GameSceneRunManager::IsFirstClickExitBtn()) {
        GameSceneRunManager::IsFirstClickExitBtn() = false;
        PluginBridge::Call("ShowCommon");
      } else {
        PluginBridge::Call("ShowExit");
      }
      break;
    case ADType::Google:
    case ADType::HonorHaiWai:
      if (!running) return;
      // The newest on top: an open list closes first, as the domestic one does, so no dialog opens
      // unseen beneath it.
      if (Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance())
        if (RecommendedGameListCtrl_HonorOverseas* list = c->OpenList()) {
          list->Hide();
          return;
        }
      if (auto* d = ExitWithRecommendedGame_HonorOverseas::Instance()) d->Show();
      else Log::Info("BackBtnAction: no exit dialog");
      break;
  }
}

void BackBtnAction::Register() {
  TypeRegistry::Get().EnumType<BackActionType>("BackActionType",
                                                {{"ExitGame", 0}, {"BackToMap", 1}, {"BackToStart", 2}});
  TypeRegistry::Get()
      .ComponentType<BackBtnAction>("BackBtnAction")
      .Field("backActionType", &BackBtnAction::backActionType)
      .Method("ExitAction", &BackBtnAction::ExitAction);
}
