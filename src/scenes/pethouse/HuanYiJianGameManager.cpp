/*
 * Opens the dressing menu and closes the room when the child is done. The finish button, wired up
 * in OnCreated, leads to Finish, which hides the menu, saves the look and fires finEvent before
 * the bubble appears. The pet's blinking is a separate component that shares no state with the
 * manager.
 */
#include "src/scenes/pethouse/HuanYiJianGameManager.h"

#include "engine/time/Random.h"
#include "src/core/DisplaySL.h"
#include "src/core/LimitExec.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/UIFrameAnim.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/LinkMenuCtrl.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"

void HuanYiJianGameManager::Register() {
  using H = HuanYiJianGameManager;
  TypeRegistry::Get()
      .ComponentType<H>("HuanYiJianGameManager")
      .Field("linkMenuCtrl", &H::linkMenuCtrl)
      .Field("displaySL", &H::displaySL)
      .Field("FinBtn", &H::FinBtn)
      .Field("finEvent", &H::finEvent)
      .Method("Play", &H::Play)
      .Method("Finish", &H::Finish);
}

void HuanYiJianGameManager::OnCreated() {
  XiangFaKuangCtrl::Instance()->ChangeShowNames({"练歌", "照相"});
  if (Button* fin = FinBtn.Get())
    fin->onClick.AddListener([this] {
      // Once only: the button drops its own actions first.
      if (Button* b = FinBtn.Get()) {
        b->onClick.RemoveAllListeners();
        if (auto* view = b->GetObject()->GetComponent<ViewItemDisplay>()) view->Hide();
      }
      Finish();
    }, this);
}

void HuanYiJianGameManager::Play() {
  if (!linkMenuCtrl) return;
  if (auto* view = linkMenuCtrl->GetObject()->GetComponent<ViewItemDisplay>()) view->Show();
}

// The save is made at once and the bubble comes a second later, so the look is stored before the
// child can choose another room. finEvent follows the save, so its listeners can count on it.
void HuanYiJianGameManager::Finish() {
  if (linkMenuCtrl) linkMenuCtrl->Hide();
  MySuperInvoke::Run(1, [] { XiangFaKuangCtrl::Instance()->Play(); });
  if (displaySL) displaySL->Save();
  finEvent.Invoke();
}

void HuanYiJianPetAnim::Register() {
  using A = HuanYiJianPetAnim;
  TypeRegistry::Get()
      .ComponentType<A>("HuanYiJianPetAnim")
      .Field("uIFrameAnim", &A::uIFrameAnim)
      .Field("time", &A::time)
      .Field("finEvent", &A::finEvent)
      .Method("Play", &A::Play)
      .Method("Finish", &A::Finish);
}

// The draw replaces the default of 5, so pets with their own component are unlikely to blink in
// step.
void HuanYiJianPetAnim::OnCreated() { time = Random::Range(5.0f, 6.5f); }

void HuanYiJianPetAnim::OnFrame() {
  // Asked on every frame; LimitExec lets a blink through once per drawn interval.
  if (LimitExec::Instance()->IsUsable("EyeAnim", time, this) && uIFrameAnim) uIFrameAnim->Play1Time();
}
