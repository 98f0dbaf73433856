/*
 * Starts the sound and moves on in the same call, without waiting for the sound to end.
 */
#include "src/interaction/steps/UIItemSound.h"

#include "src/core/MyPlaySound.h"

void UIItemSound::Play() {
  UIInteractiveItem::Play();
  MyPlaySound::Play(soundName);
  NextStep();
}

void UIItemSound::Register() {
  TypeRegistry::Get().ComponentType<UIItemSound, UIInteractiveItem>("UIItemSound").Field("soundName", &UIItemSound::soundName);
}
