/*
 * Runs a game part whose finish event and message live on the StepFinish of the same object.
 * Creation turns raycasts off on the item holder; Play turns them back on, starts the items'
 * sequencers, enables the target colliders, shows the displays and hooks up what follows the
 * finish. With GuideWhen set, the StepFinish's check event brings up guide arrows, while AnimPlay
 * and AnimStop pass the hint on to the items by message.
 */
#include "src/interaction/repeats/RepeatedlyDragItemToChange.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/triggers/StepFinish.h"
#include "src/interaction/steps/UIInteractiveManager.h"

StepFinish* RepeatedlyDragItemToChange::Steps() { return GetObject()->GetComponent<StepFinish>(); }

// Null when there is no StepFinish, so callers must check; the finEvent inherited from the base is
// not used as a fallback.
CallbackList<>* RepeatedlyDragItemToChange::GetFinEvent() {
  StepFinish* s = Steps();
  return s ? &s->finishEvent : nullptr;
}

// Assigns over the StepFinish's list instead of adding to it. Play adds its own listeners to that
// same list, so call this before Play.
void RepeatedlyDragItemToChange::SetFinEvent(const CallbackList<>& value) {
  if (StepFinish* s = Steps()) s->finishEvent = value;
}

MyMessage* RepeatedlyDragItemToChange::finMsg() {
  StepFinish* s = Steps();
  return s ? &s->finishMessage : nullptr;
}

void RepeatedlyDragItemToChange::SetFinMsg(const MyMessage& value) {
  if (StepFinish* s = Steps()) s->finishMessage = value;
}

void RepeatedlyDragItemToChange::Finish() {
  if (StepFinish* s = Steps()) s->Finish();
}

void RepeatedlyDragItemToChange::OnCreated() {
  // The group is created here because Play only looks for an existing one when it lets raycasts
  // through again.
  if (Transform* holder = DragItemParent.Get()) holder->GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
  if (!GuideWhen) return;
  if (StepFinish* s = Steps())
    s->checkEvent.AddListener([this] { ShowGuide(); }, this);
  else
    Log::Error("RepeatedlyDragItemToChange: " + Name() + " hints after each target but has no StepFinish beside it");
}

void RepeatedlyDragItemToChange::Play() {
  if (Transform* holder = DragItemParent.Get()) {
    if (auto* g = holder->GetObject()->GetComponent<CanvasGroup>()) g->blocksRaycasts = true;
    for (auto* m : holder->GetObject()->GetComponentsInChildren<UIInteractiveManager>()) m->Play();
  }
  if (useAnim) AnimPlay();
  if (Transform* targets = TargetParent.Get())
    for (auto* c : targets->GetObject()->GetComponentsInChildren<Collider2D>()) {
      c->SetEnabled(true);
      if (auto* g = c->GetObject()->GetComponent<CanvasGroup>()) g->blocksRaycasts = true;
    }
  if (auto* view = GetObject()->GetComponent<ViewDisplay>()) view->Show();
  if (auto* item = GetObject()->GetComponent<ViewItemDisplay>()) item->Show();
  if (StepFinish* s = Steps()) {
    // Both hooks may be set. UnRaySelf acts as the event fires, while HideSelf waits a second, so
    // items or targets can vanish before the panel does.
    if (closeWhenFinish) s->finishEvent.AddListener([this] { HideSelf(); }, this);
    if (unRayWhenFinish) s->finishEvent.AddListener([this] { UnRaySelf(); }, this);
  }
}

SceneObject* RepeatedlyDragItemToChange::AnimReceiver(Transform* item) {
  if (!item) return nullptr;
  if (auto* m = item->GetObject()->GetComponentInChildren<UIInteractiveManager>()) return m->GetObject();
  if (auto* d = item->GetObject()->GetComponentInChildren<DragItem>()) return d->GetObject();
  return nullptr;
}

void RepeatedlyDragItemToChange::AnimPlay() {
  // The flag lets each start go out once: a second AnimPlay sends nothing until AnimStop has
  // cleared it.
  if (isAnimPlaying) return;
  isAnimPlaying = true;
  if (Transform* holder = DragItemParent.Get())
    for (int i = 0; i < holder->ChildCount(); ++i) ItemAnimPlay(holder->GetChild(i));
}

void RepeatedlyDragItemToChange::AnimStop() {
  if (!isAnimPlaying) return;
  isAnimPlaying = false;
  if (Transform* holder = DragItemParent.Get())
    for (int i = 0; i < holder->ChildCount(); ++i) ItemAnimStop(holder->GetChild(i));
}

void RepeatedlyDragItemToChange::ItemAnimPlay(Transform* item) {
  if (SceneObject* r = AnimReceiver(item)) MyMessage::SendMessageOneTime(r, "AnimPlay", "", nullptr);
}

void RepeatedlyDragItemToChange::ItemAnimStop(Transform* item) {
  if (SceneObject* r = AnimReceiver(item)) MyMessage::SendMessageOneTime(r, "AnimStop", "", nullptr);
}

void RepeatedlyDragItemToChange::ShowGuide() {
  // The holder and its children are read after the half second, so the arrows match the items as
  // they stand then, not as they stood at the check.
  MySuperInvoke::Run(this, 0.5f, [this] {
    Transform* holder = DragItemParent.Get();
    if (!holder) return;
    Guide* guide = Guide::Instance();
    if (!guide) {
      Log::Warning("RepeatedlyDragItemToChange: no guide in the scene to point at the items");
      return;
    }
    for (int i = 0; i < holder->ChildCount(); ++i) {
      Transform* child = holder->GetChild(i);
      if (!child->GetObject()->GetComponentInChildren<UIInteractiveManager>()) continue;
      auto* g = child->GetObject()->GetComponent<CanvasGroup>();
      // A child without a CanvasGroup counts as visible. Of three children with sequencers, with
      // alpha 1, alpha 0 and no group, the first and third get arrows.
      if (g && g->Alpha() <= 0) continue;
      guide->CreateArrowAt(child);
    }
  });
}

void RepeatedlyDragItemToChange::HideSelf() {
  MySuperInvoke::Run(this, 1, [this] {
    // The qualified call skips virtual dispatch, so the base Hide runs even if a subclass
    // overrides it.
    UniversalGame::Hide();
  });
}

// Deactivates whole objects rather than only blocking raycasts. Both flags start false, so
// unRayWhenFinish alone changes nothing until one of them is set.
void RepeatedlyDragItemToChange::UnRaySelf() {
  if (disableDrag)
    if (Transform* holder = DragItemParent.Get()) holder->GetObject()->SetActive(false);
  if (disableTarget)
    if (Transform* targets = TargetParent.Get()) targets->GetObject()->SetActive(false);
}

void RepeatedlyDragItemToChange::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  using G = RepeatedlyDragItemToChange;
  r.ComponentType<G, UniversalGame>("RepeatedlyDragItemToChange")
      .Field("DragItemParent", &G::DragItemParent)
      .Field("TargetParent", &G::TargetParent)
      .Field("particlePrefab", &G::particlePrefab)
      .Field("closeWhenFinish", &G::closeWhenFinish)
      .Field("unRayWhenFinish", &G::unRayWhenFinish)
      .Field("disableDrag", &G::disableDrag)
      .Field("disableTarget", &G::disableTarget)
      .Field("useAnim", &G::useAnim)
      .Field("GuideWhen", &G::GuideWhen)
      .Field("isAnimPlaying", &G::isAnimPlaying)
      .Method("UnRaySelf", &G::UnRaySelf)
      .Method("AnimPlay", &G::AnimPlay)
      .Method("AnimStop", &G::AnimStop)
      .Method("ShowGuide", &G::ShowGuide);
}
