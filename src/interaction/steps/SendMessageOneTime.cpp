/*
 * Calls SendMessage before NextStep, so the call is made before the following step is played.
 */
#include "src/interaction/steps/SendMessageOneTime.h"

void SendMessageOneTime::Play() {
  UIInteractiveItem::Play();
  myMessage.SendMessage();
  NextStep();
}

void SendMessageOneTime::Register() {
  TypeRegistry::Get()
      .ComponentType<SendMessageOneTime, UIInteractiveItem>("SendMessageOneTime")
      .Field("myMessage", &SendMessageOneTime::myMessage);
}
