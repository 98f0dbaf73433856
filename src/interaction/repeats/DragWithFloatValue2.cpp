/*
 * Fades one list of pictures in and another out as contacts add up, with hints around the work.
 * The first frame ties guideView to the start and end of a drag; Play shows guideUI and starts the
 * sequencer on UI; FloatValueAdd moves the fades on and, at 1, calls Finish, which puts both hints
 * away.
 */
#include "src/interaction/repeats/DragWithFloatValue2.h"

#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/hands/FollowMouse.h"
#include "src/interaction/steps/ManagerOn.h"
#include "src/interaction/steps/UIInteractiveManager.h"

namespace {
// Does nothing for a transform that is not alive, so callers need not check first.
void SetShown(Transform* t, bool on) {
  if (IsAlive(t)) t->GetObject()->SetActive(on);
}
}  // namespace

void DragWithFloatValue2::OnFirstFrame() {
  floatValue = 0;
  FollowMouse* follow = DragItem ? DragItem->GetObject()->GetComponentInChildren<FollowMouse>(true) : nullptr;
  if (follow) {
    follow->dragStartEvent.AddListener([this] {
      if (ViewItemDisplay* v = guideView.Get()) v->Show(true);
    }, this);
    follow->dragEndEvent.AddListener([this] {
      if (ViewItemDisplay* v = guideView.Get()) v->Hide(true);
    }, this);
  }
  SetShown(guideUI.Get(), false);
}

void DragWithFloatValue2::Play() {
  finished_ = false;
  Transform* ui = UI.Get();
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) {
    display->Show(true);
    // The sequencer waits 0.8 s when the step has a view to show first; without one it starts at
    // once.
    MySuperInvoke::Run(ui, 0.8f, [ui] {
      if (auto* m = ManagerOn(ui)) m->Play();
    });
  } else if (auto* m = ManagerOn(ui)) {
    m->Play();
  }
  SetShown(guideUI.Get(), true);
}

void DragWithFloatValue2::FloatValueAdd() {
  if (!AddContact("DragWithFloatValue2")) return;
  for (auto& t : displayItems) MyUGUI::Fade(t.Get(), floatValue, 0.1f);
  for (auto& t : hideItems) MyUGUI::Fade(t.Get(), 1 - floatValue, 0.1f);
  if (floatValue < 1) return;
  // Below 1 only the fades run; the contact that reaches 1 also switches the objects themselves on
  // or off before Finish.
  for (auto& t : displayItems) SetShown(t.Get(), true);
  for (auto& t : hideItems) SetShown(t.Get(), false);
  Finish();
}

void DragWithFloatValue2::Finish() {
  if (ViewItemDisplay* v = guideView.Get()) v->Hide(true);
  SetShown(guideUI.Get(), false);
  RunFinish(targetPos, BarHides::WithTheCheer);
}

void DragWithFloatValue2::Register() {
  using C = DragWithFloatValue2;
  auto t = RegisterWithUI<C>("DragWithFloatValue2")
                 .Field("DragItem", &C::DragItem)
                 .Field("targetPos", &C::targetPos)
                 .Field("displayItems", &C::displayItems)
                 .Field("hideItems", &C::hideItems)
                 .Field("guideView", &C::guideView)
                 .Field("guideUI", &C::guideUI);
  FinishFields(t).Method("Play", &C::Play).Method("FloatValueAdd", &C::FloatValueAdd).Method("Finish", &C::Finish);
}
