/*
 * Arms a drag item, after a short showing when a ViewItemDisplay sits beside it, and carries out
 * its single use. Action moves the item to the trigger point, then sends the message and raises
 * the event while the item is invisible. After that the item is either destroyed or put back home
 * and handed on through PlayNext.
 */
#include "src/interaction/drags/DragItemTrigger1Time.h"

#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"

void DragItemTrigger1Time::Play() {
  auto* item = GetObject()->GetComponent<::DragItem>();
  auto* display = GetObject()->GetComponent<ViewItemDisplay>();
  if (!display) {
    if (item) item->Play();
    return;
  }
  display->Show();
  MySuperInvoke::Run(item, 0.8f, [item] { item->Play(); });
}

void DragItemTrigger1Time::Action() {
  auto* item = GetObject()->GetComponent<::DragItem>();
  if (!item) {
    Log::Warning("DragItemTrigger1Time: no DragItem on " + Name());
    return;
  }
  item->MoveTo(triggerPos.Get(), 0.25f, true);
  // The delay equals the MoveTo duration, so the effects start when the item has arrived; change
  // both together.
  MySuperInvoke::Run(this, 0.25f, [this] {
    SceneObject* o = GetObject();
    // Hidden until the end of the callback, so the jump home is not seen.
    MyUGUI::FadeImmediate(o, 0);
    actionMsg.SendMessage();
    triggerEvent.Invoke();
    if (IsDestoryWhenFinish) {
      Destroy(o);
      // Leaves before the steps below, which would move and show an object just given up for
      // destruction.
      return;
    }
    if (auto* i = o->GetComponent<::DragItem>()) {
      i->BackHomeImmediate();
      i->PlayNext();
    }
    MyUGUI::FadeImmediate(o, 1);
  });
}

void DragItemTrigger1Time::ShowGuideLoop() {
  if (auto* item = GetObject()->GetComponent<::DragItem>()) item->ShowGuideLoop();
}

void DragItemTrigger1Time::HideGuideLoop() {
  if (auto* item = GetObject()->GetComponent<::DragItem>()) item->HideGuideLoop();
}

void DragItemTrigger1Time::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemTrigger1Time>("DragItemTrigger1Time")
      .Field("IsDestoryWhenFinish", &DragItemTrigger1Time::IsDestoryWhenFinish)
      .Field("actionMsg", &DragItemTrigger1Time::actionMsg)
      .Field("triggerEvent", &DragItemTrigger1Time::triggerEvent)
      .Field("triggerPos", &DragItemTrigger1Time::triggerPos)
      .Method("Play", &DragItemTrigger1Time::Play)
      .Method("Action", &DragItemTrigger1Time::Action)
      .Method("ShowGuideLoop", &DragItemTrigger1Time::ShowGuideLoop)
      .Method("HideGuideLoop", &DragItemTrigger1Time::HideGuideLoop);
}
