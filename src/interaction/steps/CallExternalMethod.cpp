/*
 * Sends the step's message once the base class has handled being switched on, and leaves advancing
 * to a GoOn call.
 */
#include "src/interaction/steps/CallExternalMethod.h"

void CallExternalMethod::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (value) messageInfo.SendMessage();
}

void CallExternalMethod::Register() {
  TypeRegistry::Get()
      .ComponentType<CallExternalMethod, UIInteractiveItem>("CallExternalMethod")
      .Field("messageInfo", &CallExternalMethod::messageInfo)
      .Method("GoOn", &CallExternalMethod::GoOn);
}
