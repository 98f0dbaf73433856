/*
 * Drives a loading bar that is started and ended from outside. Play hands the bar its full value
 * and running time and notes when it began. Stop blanks the bar and its text but leaves the object
 * itself, while Hide, HideImmediately and Finish fade the whole object.
 */
#include "src/publishing/LoadingAnim.h"

#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/presentation/anim/MyUGUI.h"

namespace {
constexpr float kFade = 0.5f;
}  // namespace

void LoadingAnim::Play() {
  if (progressBar) progressBar->UpdateValue(1, animTime);
  animStartTime = Clock::Time();
  isPlaying = true;
}

void LoadingAnim::Stop() {
  // Bar and text are each optional, so a scene may leave either unset.
  if (progressBar) MyUGUI::FadeImmediate(progressBar->GetTransform(), 0);
  if (valueTxt) MyUGUI::FadeImmediate(valueTxt->GetTransform(), 0);
  isPlaying = false;
}

void LoadingAnim::Hide() { MyUGUI::FadeWithRay(GetTransform(), 0, kFade); }

void LoadingAnim::HideImmediately() { MyUGUI::FadeWithRay(GetTransform(), 0, 0); }

void LoadingAnim::Finish() {
  Tween fade = MyUGUI::FadeWithRay(GetTransform(), 0, kFade);
  // finEvent waits for the 0.5 s fade to end; Hide plays the same fade without raising it.
  fade.OnComplete(this, [this] { finEvent.Invoke(); });
}

void LoadingAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<LoadingAnim>("LoadingAnim")
      .Field("progressBar", &LoadingAnim::progressBar)
      .Field("valueTxt", &LoadingAnim::valueTxt)
      .Field("jinDuTiao", &LoadingAnim::jinDuTiao)
      .Field("animTime", &LoadingAnim::animTime)
      .Field("finEvent", &LoadingAnim::finEvent)
      .Method("Play", &LoadingAnim::Play)
      .Method("Stop", &LoadingAnim::Stop)
      .Method("Hide", &LoadingAnim::Hide)
      .Method("HideImmediately", &LoadingAnim::HideImmediately)
      .Method("Finish", &LoadingAnim::Finish)
      .Method("StandbyShowAD", &LoadingAnim::StandbyShowAD);
}
