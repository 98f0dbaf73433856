/*
 * Turns itself on and asks the sequencer to move on in the same call; it starts no tween, so Time
 * doesn't delay the sequence.
 */
#include "src/interaction/steps/UIItemScale.h"

void UIItemScale::Play() {
  UIInteractiveItem::Play();
  NextStep();
}

void UIItemScale::Register() {
  TypeRegistry::Get()
      .ComponentType<UIItemScale, UIInteractiveItem>("UIItemScale")
      .Field("ScaleOld", &UIItemScale::ScaleOld)
      .Field("ScaleNew", &UIItemScale::ScaleNew)
      .Field("Time", &UIItemScale::Time)
      .Field("ease", &UIItemScale::ease)
      .Field("ImmediateFinish", &UIItemScale::ImmediateFinish);
}
