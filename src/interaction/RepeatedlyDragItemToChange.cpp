/*
 * Runs games in which items under one holder are dragged onto targets under another, and ends them
 * when the targets are done. A target's trigger area calls ItemFinish::OnTrigger, which marks the
 * target and asks StepFinish to check the rest; that check either fires checkEvent or, after a
 * pause, calls Finish. RepeatedlyDragItemToChange sits on the same object as StepFinish and hooks
 * its events to show hints, hide itself or switch the holders off. The items stay blocked for
 * raycasts until Play. CutOpen and DisplayChangeWithTrigger react to a trigger area on their own,
 * without StepFinish.
 */
#include "src/interaction/RepeatedlyDragItemToChange.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleGuide.h"
#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/DragItem.h"
#include "src/interaction/FollowMouse.h"
#include "src/interaction/Guide.h"
#include "src/interaction/StepFinish.h"
#include "src/interaction/TriggerActivation.h"
#include "src/interaction/UIInteractiveManager.h"

// Either display part may be absent; the item display is asked to hide only while it is showing.
void UniversalGame::Hide() {
  if (auto* view = GetObject()->GetComponent<ViewDisplay>()) view->Hide();
  if (auto* item = GetObject()->GetComponent<ViewItemDisplay>(); item && item->isShowing()) item->Hide();
}

// Looked up on each call instead of being stored, so the accessors below return null or do nothing
// when no StepFinish sits on this object.
StepFinish* RepeatedlyDragItemToChange::Steps() { return GetObject()->GetComponent<StepFinish>(); }

CallbackList<>* RepeatedlyDragItemToChange::GetFinEvent() {
  StepFinish* s = Steps();
  return s ? &s->finishEvent : nullptr;
}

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

// Ends the game directly: it skips the check of the targets and the 1.5 s pause that FinishCheck
// adds.
void RepeatedlyDragItemToChange::Finish() {
  if (StepFinish* s = Steps()) s->Finish();
}

void RepeatedlyDragItemToChange::OnCreated() {
  // Keeps the items from being grabbed before the game starts; Play sets this same CanvasGroup
  // back to true.
  if (Transform* holder = DragItemParent.Get()) holder->GetObject()->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
  // checkEvent fires only while some target is still undone, so the last target brings no further
  // hint.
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
      // Opens the targets for the drop. A CanvasGroup is changed only where a target already has
      // one; none is added.
      c->SetEnabled(true);
      if (auto* g = c->GetObject()->GetComponent<CanvasGroup>()) g->blocksRaycasts = true;
    }
  if (auto* view = GetObject()->GetComponent<ViewDisplay>()) view->Show();
  if (auto* item = GetObject()->GetComponent<ViewItemDisplay>()) item->Show();
  if (StepFinish* s = Steps()) {
    // On finish the two act at different times: UnRaySelf switches the holders off at once, while
    // HideSelf waits 1 s before hiding.
    if (closeWhenFinish) s->finishEvent.AddListener([this] { HideSelf(); }, this);
    if (unRayWhenFinish) s->finishEvent.AddListener([this] { UnRaySelf(); }, this);
  }
}

// Finds the object that gets the hint messages: the first UIInteractiveManager in the item wins
// over a DragItem, and an item with neither gives null and is passed over by the callers.
SceneObject* RepeatedlyDragItemToChange::AnimReceiver(Transform* item) {
  if (!item) return nullptr;
  if (auto* m = item->GetObject()->GetComponentInChildren<UIInteractiveManager>()) return m->GetObject();
  if (auto* d = item->GetObject()->GetComponentInChildren<DragItem>()) return d->GetObject();
  return nullptr;
}

void RepeatedlyDragItemToChange::AnimPlay() {
  // The flag makes a second call do nothing until AnimStop clears it, so the items don't get the
  // same message twice in a row.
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
  // The method is reached by its registered name, so this string must match the one in
  // RepeatedlyDragItem::Register; the same goes for AnimStop.
  if (SceneObject* r = AnimReceiver(item)) MyMessage::SendMessageOneTime(r, "AnimPlay", "", nullptr);
}

void RepeatedlyDragItemToChange::ItemAnimStop(Transform* item) {
  if (SceneObject* r = AnimReceiver(item)) MyMessage::SendMessageOneTime(r, "AnimStop", "", nullptr);
}

void RepeatedlyDragItemToChange::ShowGuide() {
  // The holder and the guide are looked up inside the delayed call, because either may have gone
  // or changed in the 0.5 s since the target was done.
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
      // Only items that are still in play get an arrow: a child without a UIInteractiveManager is
      // skipped, and so is one faded to alpha 0. A child without a CanvasGroup counts as visible.
      if (!child->GetObject()->GetComponentInChildren<UIInteractiveManager>()) continue;
      auto* g = child->GetObject()->GetComponent<CanvasGroup>();
      if (g && g->Alpha() <= 0) continue;
      guide->CreateArrowAt(child);
    }
  });
}

void RepeatedlyDragItemToChange::HideSelf() {
  MySuperInvoke::Run(this, 1, [this] {
    // The qualified name runs the base version of Hide, even if a derived class overrides it.
    UniversalGame::Hide();
  });
}

// Each flag switches off its own holder as a whole, children included; with both flags false
// nothing changes.
void RepeatedlyDragItemToChange::UnRaySelf() {
  if (disableDrag)
    if (Transform* holder = DragItemParent.Get()) holder->GetObject()->SetActive(false);
  if (disableTarget)
    if (Transform* targets = TargetParent.Get()) targets->GetObject()->SetActive(false);
}

// Needs the game part on the same object, because TargetParent is read from there. Targets are
// added behind whatever items already holds; one listed twice does no harm, as FinishCheck only
// tests it twice.
void StepFinish::OnFirstFrame() {
  RepeatedlyDragItemToChange* game = GetObject()->GetComponent<RepeatedlyDragItemToChange>();
  if (!game) {
    Log::Error("StepFinish: " + Name() + " has no game part beside it; it counts no targets");
    return;
  }
  if (Transform* targets = game->TargetParent.Get())
    for (auto* item : targets->GetObject()->GetComponentsInChildren<ItemFinish>()) {
      items.emplace_back(item);
      item->Init(this);
    }
}

// Stops at the first undone target and fires checkEvent once, however many are left. With three
// targets, the first two each lead to checkEvent and the third leads to Finish 1.5 s later.
// Entries whose object is gone are skipped, so they can't hold the game up.
void StepFinish::FinishCheck() {
  for (auto& i : items)
    if (i && !i->isFinish) {
      checkEvent.Invoke();
      return;
    }
  MySuperInvoke::Run(this, 1.5f, [this] {
    Finish();
  });
}

// Order matters to listeners: the message goes out before finishEvent, so its receiver is reached
// before the game's own listeners hide it or switch its holders off.
void StepFinish::Finish() {
  MyPlaySound::SmallSuccess();
  finishMessage.SendMessage();
  finishEvent.Invoke();
}

void ItemFinish::OnCreated() {
  // Adds the trigger area if the scene gave the target none, so a target needs only ItemFinish to
  // be reached here.
  GetObject()->GetOrAddComponent<TriggerActivation>()->OnTrigger.AddListener(
      [this](Vec3 p, SceneObject* by) { OnTrigger(p, by); }, this);
}

void ItemFinish::OnTrigger(Vec3 position, SceneObject* by) {
  // Must be set before FinishCheck runs below; otherwise the last target would still count as
  // undone and the game would not finish.
  isFinish = true;
  TriggerEvent.Invoke(position, by);
  // The area and the collider are removed so that a finished target takes no further item.
  // TriggerEvent has already run by then, so its listeners still find both in place.
  if (auto* area = GetObject()->GetComponent<TriggerActivation>()) Destroy(area);
  if (auto* c = GetObject()->GetComponent<Collider2D>()) Destroy(c);
  MyMessage::SendMessageOneTime(GetObject(), "Show", "", nullptr);
  if (StepFinish* s = stepFinish.Get())
    s->FinishCheck();
  else
    Log::Error("ItemFinish: " + Name() + " was done but belongs to no StepFinish");
}

void RepeatedlyDragItem::OnCreated() {
  // Grabbing the item turns its hint off; the matching restart on drop is added in AnimPlay, once
  // the hint has been played.
  if (auto* follow = GetObject()->GetComponentInChildren<FollowMouse>(true))
    follow->dragStartEvent.AddListener([this] { AnimStop(); }, this);
}

void RepeatedlyDragItem::AnimPlay() {
  auto* hint = GetObject()->GetComponent<ParticleGuide>();
  if (!hint) {
    Log::Warning("RepeatedlyDragItem: " + Name() + " has no ParticleGuide to show");
    return;
  }
  hint->Play();
  // From now on the hint goes off while the item is dragged and comes back when it is dropped.
  if (auto* follow = GetObject()->GetComponentInChildren<FollowMouse>(true)) {
    // AnimPlay runs again after each drop, so the old listener is removed before a new one is
    // added. Without this they would double with each drop: 1, 2, 4 and so on. The tag limits the
    // removal to this one listener.
    follow->dragEndEvent.RemoveListeners(this, kReplayTag);
    follow->dragEndEvent.AddListener([this] { AnimPlay(); }, this, kReplayTag);
  }
}

void RepeatedlyDragItem::AnimStop() {
  if (auto* hint = GetObject()->GetComponent<ParticleGuide>()) hint->Stop();
}

// Waits for the trigger area to be hit, then opens the halves 1.5 s later. Without an area nothing
// is hooked up, and the opening has to be started by calling Play.
void CutOpen::OnFirstFrame() {
  auto* area = GetObject()->GetComponentInChildren<TriggerActivation>();
  if (!area) return;
  triggerActivation.Reset(area);
  area->OnTrigger.AddListener(
      [this](Vec3, SceneObject*) {
        // The collider goes off on the first hit, so further hits during the 1.5 s wait don't
        // queue another Play.
        if (TriggerActivation* a = triggerActivation.Get())
          if (auto* box = a->GetObject()->GetComponent<Collider2D>()) box->SetEnabled(false);
        CallLater("Play", 1.5f);
      },
      this);
}

// Turns the two halves outward over 0.5 s, then fades both over another 0.5 s, so finishMessage
// goes out about 1 s after the start. The right half carries the sequence: the fade and the
// message hang on its tweens, and without it the left half only turns.
void CutOpen::Play() {
  Transform* l = left.Get();
  Transform* r = right.Get();
  if (l) Tweens::Rotate(l, {0, 0, 90}, 0.5f);
  if (!r) return;
  Tweens::Rotate(r, {0, 0, -90}, 0.5f).OnComplete(this, [this] {
    // Both halves are looked up again here, since either may have been destroyed while they were
    // turning.
    if (Transform* a = left.Get()) MyUGUI::Fade(a, 0.0f, 0.5f);
    if (Transform* b = right.Get())
      MyUGUI::Fade(b, 0.0f, 0.5f).OnComplete(this, [this] { finishMessage.SendMessage(); });
  });
}

// Shows the first set of pictures and hides the second, then swaps them at once, without a fade,
// when the area is hit. The area may be on this object or on one above it. Empty entries are
// skipped, and a CanvasGroup is added where a picture lacks one.
void DisplayChangeWithTrigger::OnCreated() {
  TriggerActivation* area = GetObject()->GetComponentInParent<TriggerActivation>(true);
  if (!area) {
    Log::Error("DisplayChangeWithTrigger: no trigger area on or above " + Name() + "; its pictures never change");
    return;
  }
  for (auto& t : tranArray1)
    if (t) t->GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
  for (auto& t : tranArray2)
    if (t) t->GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
  area->OnTrigger.AddListener(
      [this](Vec3, SceneObject*) {
        // Sets fixed alphas instead of toggling, so a second hit leaves the pictures as they are.
        for (auto& t : tranArray1)
          if (t) t->GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
        for (auto& t : tranArray2)
          if (t) t->GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
      },
      this);
}

// Fills in both arrays from the first two children, but only if the first array is empty or starts
// with an unset entry; pictures that were already assigned are left alone. Child 0 is the one
// shown first, so child 1 is hidden here as well.
void DisplayChangeWithTrigger::EditorInit() {
  bool unset = tranArray1.empty() || !tranArray1.front();
  Transform* own = GetTransform();
  if (!unset || own->ChildCount() < 2) return;
  tranArray1 = {Ref<Transform>(own->GetChild(0))};
  tranArray2 = {Ref<Transform>(own->GetChild(1))};
  own->GetChild(1)->GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
}

// Base types come before the types that name them as their base: UniversalGame, then
// RepeatedlyDragItemToChange, then the version with a guide.
void RegisterMultiTargetSteps() {
  UniversalGame::Register();
  RepeatedlyDragItemToChange::Register();
  RepeatedlyDragItemToChange_withGuide::Register();
  StepFinish::Register();
  ItemFinish::Register();
  RepeatedlyDragItem::Register();
  CutOpen::Register();
  DisplayChangeWithTrigger::Register();
}

void UniversalGame::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UniversalGame>("UniversalGame").Method("Play", &UniversalGame::Play).Method("Hide", &UniversalGame::Hide);
}

void RepeatedlyDragItemToChange::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  using G = RepeatedlyDragItemToChange;
  // The second template argument names the base type; Play and Hide are registered there and are
  // not repeated here.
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

void RepeatedlyDragItemToChange_withGuide::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<RepeatedlyDragItemToChange_withGuide, RepeatedlyDragItemToChange>("RepeatedlyDragItemToChange_withGuide")
      .Field("GuideParent", &RepeatedlyDragItemToChange_withGuide::GuideParent);
}

void StepFinish::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<StepFinish>("StepFinish")
      .Field("items", &StepFinish::items)
      .Field("finishMessage", &StepFinish::finishMessage)
      .Field("finishEvent", &StepFinish::finishEvent)
      .Field("checkEvent", &StepFinish::checkEvent)
      .Method("FinishCheck", &StepFinish::FinishCheck)
      .Method("Finish", &StepFinish::Finish);
}

void ItemFinish::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ItemFinish>("ItemFinish")
      .Field("stepFinish", &ItemFinish::stepFinish)
      .Field("isFinish", &ItemFinish::isFinish)
      .Field("TriggerEvent", &ItemFinish::TriggerEvent)
      .Field("delayTime", &ItemFinish::delayTime);
}

void RepeatedlyDragItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // AnimPlay and AnimStop are the names that the game sends to its items; changing them here means
  // changing ItemAnimPlay and ItemAnimStop too.
  r.ComponentType<RepeatedlyDragItem>("RepeatedlyDragItem")
      .Field("isFinish", &RepeatedlyDragItem::isFinish)
      .Field("actionMessage", &RepeatedlyDragItem::actionMessage)
      .Method("Play", &RepeatedlyDragItem::Play)
      .Method("AnimPlay", &RepeatedlyDragItem::AnimPlay)
      .Method("AnimStop", &RepeatedlyDragItem::AnimStop);
}

void CutOpen::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // OnFirstFrame asks CallLater for Play by name, so the two strings have to stay the same.
  r.ComponentType<CutOpen>("CutOpen")
      .Field("left", &CutOpen::left)
      .Field("right", &CutOpen::right)
      .Field("finishMessage", &CutOpen::finishMessage)
      .Method("Play", &CutOpen::Play)
      .Method("AnimPlay", &CutOpen::AnimPlay);
}

void DisplayChangeWithTrigger::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DisplayChangeWithTrigger>("DisplayChangeWithTrigger")
      .Field("tranArray1", &DisplayChangeWithTrigger::tranArray1)
      .Field("tranArray2", &DisplayChangeWithTrigger::tranArray2)
      .Method("EditorInit", &DisplayChangeWithTrigger::EditorInit);
}
