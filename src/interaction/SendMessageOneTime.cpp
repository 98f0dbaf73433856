/*
 * Runs the base item's Play, sends the configured message and then moves on through NextStep.
 */
#include "src/interaction/SendMessageOneTime.h"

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
