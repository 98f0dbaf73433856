/*
 * Drives an ItemDisplayInOrder on a one-second beat, with all steps scheduled up front by Play.
 * Init must have run on the first frame, since the number of items sets the schedule.
 */
#include "src/core/presentation/widgets/CountDown.h"

#include "src/core/MyPlaySound.h"

void CountDown::OnFirstFrame() { itemDisplayInOrder.Init(); }

void CountDown::Play() {
  itemDisplayInOrder.Play();
  MyPlaySound::Play("3倒数");
  const int n = itemDisplayInOrder.count();
  // With four items, ShowNext runs at 1, 2, 3 and 4 s and Finish at 5 s.
  for (int i = 1; i <= n; ++i) CallLater("ShowNext", static_cast<float>(i));
  CallLater("Finish", static_cast<float>(n + 1));
}

void CountDown::ShowNext() {
  // A step that reports the end of the row makes no tick.
  if (itemDisplayInOrder.ShowNext()) MyPlaySound::Play("3倒数");
}

void CountDown::Finish() {
  // Drops steps still pending, so a Finish called early is not followed by more items.
  CancelCalls();
  finishMessage.SendMessage();
  finishEvent.Invoke();
}

void CountDown::Register() {
  TypeRegistry::Get()
      .ComponentType<CountDown>("CountDown")
      .Field("itemDisplayInOrder", &CountDown::itemDisplayInOrder)
      .Field("finishMessage", &CountDown::finishMessage)
      .Field("finishEvent", &CountDown::finishEvent)
      .Method("Play", &CountDown::Play)
      .Method("ShowNext", &CountDown::ShowNext)
      .Method("Finish", &CountDown::Finish);
}
