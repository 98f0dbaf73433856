#include "src/core/MyGameStart.h"

#include "engine/time/Scheduler.h"

void MyGameStart::OnFirstFrame() {
  MyMessage msg = myMessage;
  Scheduler::Run(delayTime, [msg] { msg.SendMessage(); });
}
