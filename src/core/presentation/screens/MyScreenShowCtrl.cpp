/*
 * Opens and closes the ViewDisplay on the same object, with messages around it. Play and End use
 * isShowing to ignore repeated calls, and the delayed halves, PlayInvoke and AfterHideMsgInvoke,
 * are called later by name.
 */
#include "src/core/presentation/screens/MyScreenShowCtrl.h"

#include "src/core/presentation/display/ViewDisplay.h"

void MyScreenShowCtrl::Play() {
  if (isShowing) return;
  // Set before the delay, so a second Play during the wait does nothing and End can already
  // withdraw the show.
  isShowing = true;
  CallLater("PlayInvoke", BeforeShowMsg.SendMessage() ? 1.0f : 0.0f);
}

void MyScreenShowCtrl::PlayInvoke() {
  if (ViewDisplay* view = GetObject()->GetComponent<ViewDisplay>())
    view->Show();
  else
    Log::Error("MyScreenShowCtrl: no ViewDisplay on " + Name());
}

void MyScreenShowCtrl::End() {
  if (!isShowing) return;
  isShowing = false;
  // Without this, a show still waiting after BeforeShowMsg would open the screen after it was told
  // to close. AfterHideMsg follows in that case too.
  CancelCalls("PlayInvoke");
  if (ViewDisplay* view = GetObject()->GetComponent<ViewDisplay>()) view->Hide();
  CallLater("AfterHideMsgInvoke", 1);
}

void MyScreenShowCtrl::AfterHideMsgInvoke() { AfterHideMsg.SendMessage(); }

void MyScreenShowCtrl::Register() {
  using M = MyScreenShowCtrl;
  TypeRegistry::Get()
      .ComponentType<M>("MyScreenShowCtrl")
      .Field("BeforeShowMsg", &M::BeforeShowMsg)
      .Field("AfterHideMsg", &M::AfterHideMsg)
      .Field("isShowing", &M::isShowing)
      .Method("Play", &M::Play)
      .Method("PlayInvoke", &M::PlayInvoke)
      .Method("End", &M::End)
      .Method("AfterHideMsgInvoke", &M::AfterHideMsgInvoke);
}
