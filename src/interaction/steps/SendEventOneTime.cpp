/*
 * Logs when no receiver is set and moves on either way, so a missing receiver doesn't hold the
 * sequence up.
 */
#include "src/interaction/steps/SendEventOneTime.h"

void SendEventOneTime::Play() {
  UIInteractiveItem::Play();
  if (!triggerGO) Log::Info("triggerGO is null");
  NextStep();
}

void SendEventOneTime::Register() {
  TypeRegistry::Get()
      .ComponentType<SendEventOneTime, UIInteractiveItem>("SendEventOneTime")
      .Field("triggerGO", &SendEventOneTime::triggerGO)
      .Field("eventName", &SendEventOneTime::eventName);
}
