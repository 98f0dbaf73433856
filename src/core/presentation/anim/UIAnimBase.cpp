/*
 * Runs Init on the first frame and then, if autoStart is set, Play, which can therefore count on
 * Init having run.
 */
#include "src/core/presentation/anim/UIAnimBase.h"

void UIAnimBase::OnFirstFrame() {
  Init();
  if (autoStart) Play();
}

void UIAnimBase::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIAnimBase>("UIAnimBase")
      .Field("autoStart", &UIAnimBase::autoStart)
      .Method("Init", &UIAnimBase::Init)
      .Method("Play", &UIAnimBase::Play);
}
