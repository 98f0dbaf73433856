/*
 * Takes a slider-backed bar through being shown, filled and hidden. isShowing gates both ends, so
 * a repeated Show or Hide leaves the display and the effects alone, while the value tween is
 * stopped on each UpdateValue and Hide. The item display on the same object is optional. The
 * effects come from the list OnFirstFrame gathers, so a Show before that plays just what the list
 * already holds.
 */
#include "src/core/presentation/widgets/ProgressBar.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Slider.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void ProgressBar::OnCreated() {
  if (IsInstance) instance_.Reset(this);
}

void ProgressBar::OnFirstFrame() {
  // Inactive ones too: the display may have switched its effects off before the bar starts.
  particleSystems.clear();
  for (auto* ps : GetObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) particleSystems.emplace_back(ps);
}

bool ProgressBar::Show() {
  if (isShowing) return false;
  isShowing = true;
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
  for (auto& ps : particleSystems) {
    if (!ps) continue;
    ps->GetObject()->SetActive(true);
    ps->Play();
  }
  return true;
}

// Zeroes the slider even when the bar already shows and Show does nothing. The slider's tweens are
// killed first, or a running one would move it off 0 again.
void ProgressBar::ShowWithZero() {
  if (slider) {
    Tweens::Kill(slider.Get());
    slider->SetValue(0);
  }
  Show();
}

void ProgressBar::UpdateValue(float value, float duration) {
  // An older tween left running could end last and put the bar back on a lower value.
  tweener.Kill(false);
  if (!slider) return;
  tweener = Tweens::Value(slider.Get(), value, duration).SetEase(Ease::Linear);
}

void ProgressBar::Hide(bool check) {
  tweener.Kill(false);
  if (!isShowing) return;
  isShowing = false;
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide(check);
  for (auto& ps : particleSystems) {
    if (!ps) continue;
    ps->Stop();
    ps->GetObject()->SetActive(false);
  }
}

// ShowWithZero and UpdateValue are virtual, so a derived bar's own versions run here. With time 2
// the value is due at 1 after two seconds, and so is the Hide.
void ProgressBar::Show(float time) {
  ShowWithZero();
  UpdateValue(1, time);
  MySuperInvoke::Run(this, time, [this] {
    Hide(false);
  });
}

void ProgressBar::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ProgressBar>("ProgressBar")
      .Field("slider", &ProgressBar::slider)
      .Field("particleSystems", &ProgressBar::particleSystems)
      .Field("IsInstance", &ProgressBar::IsInstance)
      .Method("Show", static_cast<bool (ProgressBar::*)()>(&ProgressBar::Show))
      .Method("Show", static_cast<void (ProgressBar::*)(float)>(&ProgressBar::Show))
      .Method("ShowWithZero", &ProgressBar::ShowWithZero)
      .Method("Hide", &ProgressBar::Hide);
}
