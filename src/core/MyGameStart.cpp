/*
 * Schedules a single delayed send of a message on the component's first frame.
 */
#include "src/core/MyGameStart.h"

#include "engine/time/Scheduler.h"

void MyGameStart::OnFirstFrame() {
  // The callback owns this copy, so the delayed send does not touch the component, which may be
  // gone by then.
  MyMessage msg = myMessage;
  Scheduler::Run(delayTime, [msg] { msg.SendMessage(); });
}

void MyGameStart::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MyGameStart>("MyGameStart").Field("myMessage", &MyGameStart::myMessage).Field("delayTime", &MyGameStart::delayTime);
}
