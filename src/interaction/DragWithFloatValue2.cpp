/*
 * Drives a step in which repeated contacts fade one list of pictures in and another out. Play
 * starts the sequencer and shows the hint, FloatValueAdd carries the progress, and Finish clears
 * the hints and runs the delayed ending. Dragging works beside this: the FollowMouse events found
 * on the first frame only show and hide guideView and never touch the value.
 */
#include "src/interaction/DragWithFloatValue2.h"

#include <string>

#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/interaction/DragItem.h"
#include "src/interaction/FollowMouse.h"
#include "src/interaction/ManagerOn.h"
#include "src/interaction/UIInteractiveManager.h"
#include "src/interaction/StepHelpers.h"

namespace {
using stepkit::Bar;
using stepkit::PlayNextOn;

// Takes references straight from the scene lists, so an entry that is unset or whose transform is
// gone is passed over.
void SetShown(Transform* t, bool on) {
  if (IsAlive(t)) t->GetObject()->SetActive(on);
}
}  // namespace

void DragWithFloatValue2::OnFirstFrame() {
  floatValue = 0;
  // The drag hint is optional: without a DragItem, or without a FollowMouse under it, no listener
  // is added and progress still works.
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
    // The sequencer waits 0.8 s after this object's own display begins to show; with no such
    // display it starts at once. guideUI appears immediately in both cases.
    MySuperInvoke::Run(ui, 0.8f, [ui] {
      if (auto* m = ManagerOn(ui)) m->Play();
    });
  } else if (auto* m = ManagerOn(ui)) {
    m->Play();
  }
  SetShown(guideUI.Get(), true);
}

void DragWithFloatValue2::FloatValueAdd() {
  if (finished_) return;
  ProgressBar* bar = Bar(warnedNoBar_, "DragWithFloatValue2");
  // A value of exactly 0 marks the first contact, so the bar appears only once work has begun.
  // With no bar, the value, event and fades go on as usual.
  if (bar && floatValue == 0) bar->ShowWithZero();
  floatValue += 0.1f;
  if (bar) bar->UpdateValue(floatValue, 0.2f);
  valueChangeEvent.Invoke(floatValue);
  for (auto& t : displayItems) MyUGUI::Fade(t.Get(), floatValue, 0.1f);
  for (auto& t : hideItems) MyUGUI::Fade(t.Get(), 1 - floatValue, 0.1f);
  if (floatValue < 1) return;
  // Reached only on the call that brings the value to 1. Fading alone leaves the old pictures
  // active, so they are switched off here, in the same call that starts their last 0.1 s fade.
  for (auto& t : displayItems) SetShown(t.Get(), true);
  for (auto& t : hideItems) SetShown(t.Get(), false);
  Finish();
}

// Both hints go at once, while the bar stays until the effect at 0.5 s. With the default
// finMsgDelayTime of 0, the second sequencer step, message and event are scheduled with no added
// delay after the first step at 1 s.
void DragWithFloatValue2::Finish() {
  finished_ = true;
  if (ViewItemDisplay* v = guideView.Get()) v->Hide(true);
  SetShown(guideUI.Get(), false);
  MySuperInvoke::Run(this, 0.5f, [this] {
    if (targetPos)
      ParticleManager::SmallSuccess(targetPos.Get());
    else if (triggerActivation)
      ParticleManager::SmallSuccess(triggerActivation.Get());
    MyPlaySound::SmallSuccess();
    if (ProgressBar* bar = ProgressBar::Instance()) bar->Hide(false);
  });
  MySuperInvoke::Run(this, 1.0f, [this] {
    PlayNextOn(UI.Get());
    MySuperInvoke::Run(this, finMsgDelayTime, [this] {
      PlayNextOn(UI.Get());
      finMsg.SendMessage();
      finEvent.Invoke();
    });
  });
}

void DragWithFloatValue2::Register() {
  TypeRegistry::Get()
      .ComponentType<DragWithFloatValue2>("DragWithFloatValue2")
      .Field("UI", &DragWithFloatValue2::UI)
      .Field("DragItem", &DragWithFloatValue2::DragItem)
      .Field("targetPos", &DragWithFloatValue2::targetPos)
      .Field("displayItems", &DragWithFloatValue2::displayItems)
      .Field("hideItems", &DragWithFloatValue2::hideItems)
      .Field("guideView", &DragWithFloatValue2::guideView)
      .Field("guideUI", &DragWithFloatValue2::guideUI)
      .Field("finMsg", &DragWithFloatValue2::finMsg)
      .Field("finEvent", &DragWithFloatValue2::finEvent)
      .Field("finMsgDelayTime", &DragWithFloatValue2::finMsgDelayTime)
      .Field("valueChangeEvent", &DragWithFloatValue2::valueChangeEvent)
      .Field("triggerActivation", &DragWithFloatValue2::triggerActivation)
      .Method("Play", &DragWithFloatValue2::Play)
      .Method("FloatValueAdd", &DragWithFloatValue2::FloatValueAdd)
      .Method("Finish", &DragWithFloatValue2::Finish);
}
