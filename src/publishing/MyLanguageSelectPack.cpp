/*
 * Runs the language panel and settles the language on a start that has none stored. OnFirstFrame
 * wires the two buttons to ShowView and HideView, which switch the view and isShowing together.
 * OnFrame reads isShowing, so touches count towards the interstitial only while the panel is up.
 */
#include "src/publishing/MyLanguageSelectPack.h"

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MyLanguageEvent.h"
#include "src/publishing/DHInterAD.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/ShellPeers.h"

void MyLanguageSelectPack::OnCreated() {
  if (view) view->SetActive(false);
}

void MyLanguageSelectPack::OnFirstFrame() {
  if (showBtn) showBtn->onClick.AddListener([this] { ShowView(); }, this);
  if (closeBtn) closeBtn->onClick.AddListener([this] { HideView(); }, this);
  MyADManager* m = MyADManager::Instance();
  // The buttons are wired before this return, so HonorHaiWai keeps a working panel and only skips
  // the automatic choice.
  if (m && m->aDType == ADType::HonorHaiWai) return;
  MyAppLanguage* language = MyAppLanguage::Instance();
  // Once a key exists the language is left alone; otherwise the default is set first and the event
  // is raised after it.
  if (language->HasKey()) return;
  language->Set(language->IsChinese() ? MyAppLanguageType::Chinese : MyAppLanguageType::English);
  MyLanguageEvent::UpdateValue();
}

void MyLanguageSelectPack::ShowView() {
  // Its buttons refuse while a scene change is under way: a panel opened then could do nothing.
  if (ShellPeers::SceneChangeUnderWay()) {
    Log::Info("MyLanguageSelectPack: a scene change is under way; the language panel stays closed");
    return;
  }
  if (view) view->SetActive(true);
  isShowing = true;
}

void MyLanguageSelectPack::HideView() {
  if (view) view->SetActive(false);
  isShowing = false;
}

void MyLanguageSelectPack::OnFrame() {
  if (!isShowing) return;
  if (Input::TouchCount() == 0) {
    // A single frame without a finger starts the count again: 4 s of touch, a lift and 2 s more
    // ask for nothing.
    touchTime = 0;
    return;
  }
  Log::Info("Input.touchCount 插页准备");
  touchTime += Clock::DeltaTime();
  if (touchTime < 5) return;
  // Cleared before the edition check, so a finger kept down asks again after another 5 s.
  touchTime = 0;
  MyADManager* m = MyADManager::Instance();
  if (m && (m->aDType == ADType::Honor || m->aDType == ADType::HonorHaiWai))
    if (DHInterAD* ad = DHInterAD::Instance()) ad->Show();
}

void MyLanguageSelectPack::Register() {
  using C = MyLanguageSelectPack;
  TypeRegistry::Get()
      .ComponentType<C>("MyLanguageSelectPack")
      .Field("view", &C::view)
      .Field("blackBG", &C::blackBG)
      .Field("showBtn", &C::showBtn)
      .Field("closeBtn", &C::closeBtn)
      .Method("ShowView", &C::ShowView)
      .Method("HideView", &C::HideView);
}
