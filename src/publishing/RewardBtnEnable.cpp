/*
 * Switches one button between usable and unusable as rewarded videos come and go. UpdateDisplay
 * reads the ad manager's readiness flag on the first frame and on each "RefreshAll", then calls
 * Enable or Disable, where the two public flags choose which effects apply.
 */
#include "src/publishing/RewardBtnEnable.h"

#include "engine/ui/Button.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/publishing/MyADManager.h"

void RewardBtnEnable::SetButton(bool on) {
  if (auto* b = GetObject()->GetComponent<Button>()) b->SetEnabled(on);
}

void RewardBtnEnable::Enable() {
  // The two flags are independent: this one covers touches and the Button component, the other the
  // fade. With both off, Enable and Disable change nothing.
  if (isChangeEnable) {
    MyUGUI::Ray(GetTransform(), true, 0.5f);
    SetButton(true);
  }
  if (isChangeDisplay) MyUGUI::FadeWithRay(GetTransform(), 1, 0);
}

void RewardBtnEnable::Disable() {
  if (isChangeEnable) {
    MyUGUI::Ray(GetTransform(), false, 0.5f);
    SetButton(false);
  }
  if (isChangeDisplay) MyUGUI::FadeWithRay(GetTransform(), 0, 0);
}

void RewardBtnEnable::UpdateDisplay() {
  MyADManager* m = MyADManager::Instance();
  // A missing ad manager counts as no video ready, so the button is disabled rather than left as
  // it was.
  if (m && m->IsRewardStandBY) Enable();
  else Disable();
}

// Show and Hide set the fade directly, whatever the flags or the readiness say; the next
// UpdateDisplay may override them.
void RewardBtnEnable::Show() { MyUGUI::FadeImmediate(GetTransform(), 1); }
void RewardBtnEnable::Hide() { MyUGUI::FadeImmediate(GetTransform(), 0); }

void RewardBtnEnable::OnEnabled() { EventBus::AddListener<RewardBtnEvent>(this); }
void RewardBtnEnable::OnDisabled() { EventBus::RemoveListener<RewardBtnEvent>(this); }
void RewardBtnEnable::OnFirstFrame() { UpdateDisplay(); }

void RewardBtnEnable::OnEvent(const RewardBtnEvent& e) {
  if (e.EventName == "RefreshAll") UpdateDisplay();
}

void RewardBtnEnable::Register() {
  using C = RewardBtnEnable;
  TypeRegistry::Get()
      .ComponentType<C>("RewardBtnEnable")
      .Field("isChangeEnable", &C::isChangeEnable)
      .Field("isChangeDisplay", &C::isChangeDisplay)
      .Method("UpdateDisplay", &C::UpdateDisplay)
      .Method("Enable", &C::Enable)
      .Method("Disable", &C::Disable)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide);
}
