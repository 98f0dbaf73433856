/*
 * Turns the step on, then schedules NextStep by its name, delayTime seconds ahead.
 */
#include "src/interaction/steps/DelayOneTime.h"

void DelayOneTime::Play() {
  UIInteractiveItem::Play();
  CallLater("NextStep", delayTime);
}

void DelayOneTime::Register() {
  TypeRegistry::Get().ComponentType<DelayOneTime, UIInteractiveItem>("DelayOneTime").Field("delayTime", &DelayOneTime::delayTime);
}
