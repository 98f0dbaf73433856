/*
 * Opens and closes a panel, keeps its on/off switch in the key-value store, and asks for a
 * rewarded video after a long touch. Show and Hide also drive the banner and set showing_, which
 * gates the touch timer in OnFrame.
 */
#include "src/publishing/CustomerServiceCtrl.h"

#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "src/core/MyPlaySound.h"
#include "src/publishing/Canvas_Start_Honor_overseas.h"
#include "src/publishing/MyADManager.h"

namespace {

// A child by a path of names, inactive ones included.
SceneObject* Child(SceneObject* from, std::string_view path) {
  // A null start gives null, so lookups can be chained: without "SwitchBtn", both picture lookups
  // simply find nothing.
  Transform* t = from ? from->GetTransform()->Find(path) : nullptr;
  return t ? t->GetObject() : nullptr;
}

}  // namespace

void CustomerServiceCtrl::OnFirstFrame() {
  if (openBtn) openBtn->onClick.AddListener([this] { Show(); }, this);
  if (closeBtn) closeBtn->onClick.AddListener([this] { Hide(); }, this);
  if (SceneObject* s = Child(GetObject(), "content/SwitchBtn"))
    if (auto* b = s->GetComponent<Button>()) b->onClick.AddListener([this] { ClickSwitch(); }, this);
  // A saved choice overrides the value set in the scene; it must be read before the pictures are
  // updated.
  if (KeyValueStore::HasKey(kSwitchKey)) isSwitch = KeyValueStore::GetInt(kSwitchKey) != 0;
  show_kaiguan();
}

void CustomerServiceCtrl::show_kaiguan() {
  SceneObject* s = Child(GetObject(), "content/SwitchBtn");
  if (SceneObject* kai = Child(s, "kai")) kai->SetActive(isSwitch);
  if (SceneObject* guan = Child(s, "guan")) guan->SetActive(!isSwitch);
}

void CustomerServiceCtrl::Show() {
  if (bgView) bgView->Show();
  if (contentView) contentView->Show();
  MyADManager::StaticHideBanner();
  showing_ = true;
}

void CustomerServiceCtrl::Hide() {
  if (bgView) bgView->Hide();
  if (contentView) contentView->Hide();
  MyADManager* m = MyADManager::Instance();
  // In this edition the banner returns through the canvas, 0.2 seconds later; elsewhere it is
  // requested at once.
  if (m && m->aDType == ADType::HonorHaiWai) {
    if (auto* c = Canvas_Start_Honor_overseas::Instance()) c->ShowBanner();
  } else {
    MyADManager::StaticShowBanner();
  }
  showing_ = false;
}

void CustomerServiceCtrl::ClickSwitch() {
  MyPlaySound::Play("click_btn");
  isSwitch = !isSwitch;
  show_kaiguan();
  KeyValueStore::SetInt(kSwitchKey, isSwitch ? 1 : 0);
}

// Five seconds of touching the open panel asks for a rewarded video.
void CustomerServiceCtrl::OnFrame() {
  if (!showing_) return;
  if (Input::TouchCount() >= 1) {
    Log::Info("Input.touchCount 激励准备");
    touchTime_ += Clock::DeltaTime();
    if (touchTime_ >= 5) {
      // Starting again from zero means a touch held for ten seconds asks about twice, not on each
      // frame after the fifth second. Lifting all fingers also discards the time gathered.
      touchTime_ = 0;
      MyADManager::StaticShowRewardVideo();
    }
  } else {
    touchTime_ = 0;
  }
}

void CustomerServiceCtrl::Register() {
  using C = CustomerServiceCtrl;
  TypeRegistry::Get()
      .ComponentType<C>("CustomerServiceCtrl")
      .Field("bgView", &C::bgView)
      .Field("contentView", &C::contentView)
      .Field("openBtn", &C::openBtn)
      .Field("closeBtn", &C::closeBtn)
      .Field("isSwitch", &C::isSwitch)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("ClickSwitch", &C::ClickSwitch)
      .Method("show_kaiguan", &C::show_kaiguan);
}
