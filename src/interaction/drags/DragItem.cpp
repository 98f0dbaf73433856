/*
 * Runs the drag of one object from the press to the way home. A press calls DragStart, OnFrame
 * keeps the object at the finger, and letting go leads to BackHome or to DragEnd, depending on
 * AutoBackWhenCancel. StartSetting has to come first, because it records the parent and local
 * position that count as home. The flags isActive, isPickUp and isInAction decide whether a frame
 * moves the object, and the press listener is taken off while it travels home. The targets are
 * kept by the ItemActionTrigger found below the object, not by the item.
 */
#include "src/interaction/drags/DragItem.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerReceiver.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/effects/MarkDisplayEffect.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/UIView.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/InteractionState.h"
#include "src/interaction/drags/ItemActionTrigger.h"
#include "src/interaction/drags/OnScreen.h"
#include "src/interaction/PointerWorld.h"

namespace {
CanvasGroup* GroupOf(SceneObject* o) { return MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(o); }

void ShowPicture(Transform* t, bool show) {
  if (!IsAlive(t)) return;
  MyUGUI::FadeImmediate(t, show ? 1.0f : 0.0f);
  t->GetObject()->SetActive(show);
}
}  // namespace

Canvas* DragItem::OwnCanvas() { return MethodExtensionForEngine::GetOrAddComponent<Canvas>(GetObject()); }

ItemActionTrigger* DragItem::Trigger() const { return GetObject()->GetComponentInChildren<ItemActionTrigger>(); }

// Points into the trigger's own list, so changes through it take effect there; null when there is
// no trigger.
std::vector<Ref<Transform>>* DragItem::targetTrans() {
  ItemActionTrigger* t = Trigger();
  return t ? &t->targetTrans : nullptr;
}

void DragItem::SetTargetTrans(const std::vector<Ref<Transform>>& targets) {
  if (ItemActionTrigger* t = Trigger()) t->targetTrans = targets;
}

// Collects the canvases below the item that sort on their own, leaving out the item's own canvas.
// The result is kept because DragStart switches overrideSorting off on them, and a new search
// during the drag would miss them. An empty result is searched for again on the next call.
const std::vector<Ref<Canvas>>& DragItem::changeOrderCanvasList() {
  if (!m_changeOrderCanvasList.empty()) return m_changeOrderCanvasList;
  for (Canvas* c : GetObject()->GetComponentsInChildren<Canvas>(true))
    if (c->GetObject() != GetObject() && c->overrideSorting) m_changeOrderCanvasList.emplace_back(c);
  return m_changeOrderCanvasList;
}

// A listener id other than 0 means the press is already bound, so repeated calls still leave one
// listener.
void DragItem::BindPress() {
  if (pressListener_ != 0) return;
  if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(GetObject()))
    pressListener_ = down->trigger.AddListener([this] { DragStart(); }, this);
}

void DragItem::UnbindPress() {
  if (pressListener_ == 0) return;
  if (auto* down = GetObject()->GetComponent<PointerDown>()) down->trigger.RemoveListener(pressListener_);
  pressListener_ = 0;
}

void DragItem::ShowIcon() {
  if (!UIIcon || !DragImage) return;
  ShowPicture(UIIcon, true);
  ShowPicture(DragImage, false);
}

void DragItem::StartSetting() {
  if (UseMark()) {
    if (!mark) mark.Reset(GetTransform()->Find("Mark"));
    if (mark) MyUGUI::FadeImmediate(mark.Get(), 0);
  }
  oldParent.Reset(GetTransform()->Parent());
  if (UIIcon && DragImage) {
    ShowIcon();
    MyUGUI::FadeWithRay(DragImage.Get(), 0, 0);
  }
  // Without AutoPlay the press is bound all the same, so a press on an item that is not active yet
  // still reaches the shake and disableEvent in DragStart.
  if (AutoPlay)
    Play();
  else
    BindPress();
  if (ChangeTopCanvasWhenDrag) {
    Canvas* c = OwnCanvas();
    // The order is set once; the drag methods only switch overrideSorting to bring it into play.
    c->sortingOrder = 88;
    c->overrideSorting = false;
    // A canvas of its own takes pointer rays only with its own receiver.
    MethodExtensionForEngine::GetOrAddComponent<PointerReceiver>(GetObject());
  }
  defPos = GetTransform()->LocalPosition();
}

// The shared finger is not cleared at the end of a drag, so the answer rests on whether that
// finger still counts as held.
bool DragItem::oneItemDraging() { return InteractionState::Get().dragging.Held(); }

void DragItem::Play() {
  isActive = true;
  if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(GetObject())) {
    // This removes the listeners of others on the same trigger as well, so they have to be added
    // after Play.
    down->trigger.RemoveAllListeners();
    // Without this reset BindPress would take the removed listener for a bound one and return
    // early.
    pressListener_ = 0;
  }
  BindPress();
}

void DragItem::DragStart() {
  if (!isActive) {
    if (ShakeWhenDisable) {
      MyUGUI::PunchRotation(UIIcon ? UIIcon.Get() : GetTransform());
      MyPlaySound::PlayDef(SoundName::Error);
    }
    disableEvent.Invoke();
    return;
  }
  if (oneTimeOneDrag && oneItemDraging()) return;
  finger_.Take();
  // Shares the finger so that oneItemDraging answers for all items, not just this one.
  InteractionState::Get().dragging = finger_;
  // A tween still running on the item would pull against the positions OnFrame sets.
  Tweens::Kill(GetTransform(), false);
  if (UIIcon && DragImage) {
    ShowPicture(UIIcon, false);
    ShowPicture(DragImage, true);
  }
  isPickUp = true;
  ChildActionStartEvent.Invoke();
  // Lets pointer rays pass through the dragged item to what lies beneath it; DragEnd turns this
  // back.
  GroupOf(GetObject())->blocksRaycasts = false;
  if (ChangeTopCanvasWhenDrag) {
    Transform* t = GetTransform();
    // Has to be read before the move to the root, which gives the item a new place among other
    // siblings. DragEnd uses it to restore the old place.
    lastSiblingIndex = t->SiblingIndex();
    t->SetParent(t->Root(), true);
    for (auto& c : changeOrderCanvasList())
      if (c) c->overrideSorting = false;
    OwnCanvas()->overrideSorting = true;
  }
  if (HideUIWhenDrag) UIView::Hide();
  // Remembers where the item was grabbed, in world units and without depth, so that it does not
  // jump to the finger's centre.
  Vec3 offset = GetTransform()->Position() - finger_.World();
  touchOffsetPos = {offset.x, offset.y, 0};
}

void DragItem::OnFrame() {
  // During an action a release goes unnoticed here; it is handled on the first frame after
  // isInAction is cleared, if the item is still picked up.
  if (!isActive || !isPickUp || isInAction) return;
  if (finger_.Held()) {
    Transform* t = GetTransform();
    t->SetPosition(finger_.World());
    Vec3 local = t->LocalPosition();
    local.z = 0;
    // The offset is in world units and the position is local, hence the division. With a factor of
    // 0.01, an offset of 0.5 would add 50 local units.
    if (!autoCloseMousePos) local = local + touchOffsetPos / CoordinateConversion::UIDistance2World;
    t->SetLocalPosition(local);
  } else if (AutoBackWhenCancel) {
    BackHome();
  } else {
    // DragEnd clears isPickUp, so this branch runs once per drag. An item for which RestOnScreen
    // holds stays where it was dropped and keeps its press listener; otherwise it is sent home.
    DragEnd();
    if (!RestOnScreen(GetTransform())) {
      UnbindPress();
      isBackHomeAniming = true;
      MoveHome(backHomeTime);
    }
  }
}

// Undoes what DragStart changed: the UI, the sorting, the parent and the ray blocking. The stop
// event comes last, when the item is already back under its parent.
void DragItem::DragEnd() {
  if (HideUIWhenDrag) UIView::Show();
  Transform* t = GetTransform();
  if (ChangeTopCanvasWhenDrag) {
    for (auto& c : changeOrderCanvasList())
      if (c) c->overrideSorting = true;
    OwnCanvas()->overrideSorting = false;
    if (oldParent) {
      t->SetParent(oldParent.Get(), true);
      t->SetSiblingIndex(lastSiblingIndex);
    }
  }
  GroupOf(GetObject())->blocksRaycasts = true;
  isInAction = false;
  // ContinueCtrl moves the item to the root even without ChangeTopCanvasWhenDrag. This brings it
  // back in that case, though not to its old sibling index.
  if (oldParent && t->Parent() != oldParent.Get()) t->SetParent(oldParent.Get(), true);
  isPickUp = false;
  ChildActionStopEvent.Invoke();
}

void DragItem::ActionStart() {
  isInAction = true;
  if (ChangeTopCanvasWhenDrag) OwnCanvas()->overrideSorting = false;
}

// Ends the pause begun by ActionStart. A drag still picked up goes on from the root, drawn as its
// last child, and the trigger is told to continue as well.
void DragItem::ContinueCtrl() {
  isInAction = false;
  if (ChangeTopCanvasWhenDrag) OwnCanvas()->overrideSorting = false;
  GroupOf(GetObject())->blocksRaycasts = true;
  Transform* t = GetTransform();
  t->SetParent(t->Root(), true);
  t->SetAsLastSibling();
  if (ItemActionTrigger* trigger = Trigger()) trigger->ContinueCtrl();
}

void DragItem::BackHome() {
  BackHomeSetting(backHomeTime);
  ItemActionTrigger* trigger = Trigger();
  // PlayNext runs while the item is still on its way, so with a positive backHomeTime isFinish is
  // already set when the callback in MoveHome decides about the mark.
  if (trigger && trigger->BackHomeFinishes()) PlayNext();
}

void DragItem::BackHomeSetting(float duration) {
  UnbindPress();
  isBackHomeAniming = true;
  // Must come before MoveHome, because defPos is local to the old parent and would mean another
  // place under the root.
  DragEnd();
  MoveHome(duration);
}

void DragItem::MoveHome(float duration) {
  Transform* t = GetTransform();
  if (duration > 0) {
    Tweens::LocalMove(t, defPos, duration);
    Tweens::LocalRotate(t, Vec3{}, duration);
  } else {
    t->SetLocalPosition(defPos);
    t->SetLocalRotation(Quat{});
  }
  // The press comes back only on arrival, so no new drag can start on the way. After PlayNext the
  // item is inactive, and a press then leads to disableEvent until Play is called again.
  MySuperInvoke::Run(this, duration, [this] {
    ShowIcon();
    if (isFinish && MarkWhenFinish && mark) ShowMark();
    BindPress();
    isBackHomeAniming = false;
  });
}

void DragItem::PlayNext() {
  // Both flags change before the message and the event go out, so a listener that calls Play at
  // once is not overruled afterwards.
  isActive = false;
  isFinish = true;
  finMsg.SendMessage();
  finEvent.Invoke();
}

void DragItem::MoveTo(Transform* target, float duration, bool AlignedCheckPoint) {
  if (!IsAlive(target)) return;
  Vec3 to = target->Position();
  // Aligning needs the action trigger; without one the item does not move. With no checkPoint set,
  // the item's own position stands in and the correction is zero.
  if (AlignedCheckPoint) {
    ItemActionTrigger* trigger = Trigger();
    if (!trigger) {
      Log::Warning("DragItem.MoveTo: " + Name() + " has no action trigger");
      return;
    }
    Transform* point = trigger->checkPoint ? trigger->checkPoint.Get() : GetTransform();
    Vec3 fromPoint = GetTransform()->Position() - point->Position();
    to = to + Vec3{2 * fromPoint.x, 2 * fromPoint.y, 0};
  }
  Tweens::Move(GetTransform(), to, duration);
}

void DragItem::ChangeTarget(Transform* target) { SetTargetTrans({Ref<Transform>(target)}); }

void DragItem::ChangeTarget(const std::vector<Transform*>& targets) {
  std::vector<Ref<Transform>> list;
  for (Transform* t : targets) list.emplace_back(t);
  SetTargetTrans(list);
}

// Removes all entries equal to the target, duplicates included, and clears out entries whose
// object is gone. It edits a copy from the end and writes it back to the trigger.
void DragItem::RemoveTarget(Transform* target) {
  std::vector<Ref<Transform>>* list = targetTrans();
  if (!list) return;
  std::vector<Ref<Transform>> copy = *list;
  for (size_t i = copy.size(); i-- > 0;) {
    Transform* entry = copy[i].Get();
    if (!entry) {
      copy.erase(copy.begin() + static_cast<long>(i));
    } else if (entry == target) {
      Log::Info("remove item");
      copy.erase(copy.begin() + static_cast<long>(i));
    }
  }
  SetTargetTrans(copy);
}

// defPos is left alone, so home becomes the same local offset under the new parent. Passing null
// clears oldParent, and DragEnd then does no reparenting.
void DragItem::ChangeParent(Transform* parentNew) {
  oldParent.Reset(parentNew);
  if (IsAlive(parentNew)) GetTransform()->SetParent(parentNew, true);
}

void DragItem::ShowMark() {
  if (!mark) return;
  MarkDisplayEffect::Instance()->Create(mark->Parent(), 3);
  FadeMarkInLater();
}

void DragItem::ShowMark(Vec3 startPos) {
  if (!mark) return;
  MarkDisplayEffect::Instance()->Create(startPos, mark->Parent(), 3);
  FadeMarkInLater();
}

// The mark was made transparent in StartSetting. It starts to appear 2 s after the call and is
// fully visible after 2.5 s.
void DragItem::FadeMarkInLater() {
  Transform* m = mark.Get();
  MySuperInvoke::Run(m, 2, [m] {
    m->GetObject()->SetActive(true);
    MyUGUI::Fade(m, 1.0f, 0.5f);
  });
}

void DragItem::ShowGuide() {
  Guide* guide = Guide::Instance();
  std::vector<Ref<Transform>>* list = targetTrans();
  if (!guide || !list || list->empty() || !list->front()) return;
  guide->CreateAt(GetTransform()->Position(), list->front()->Position());
}

void DragItem::ShowGuideLoop() {
  Guide* guide = Guide::Instance();
  std::vector<Ref<Transform>>* list = targetTrans();
  if (!guide || !list || list->empty() || !list->front()) return;
  // The key is built from the item's name and HideGuideLoop builds it again, so the name must not
  // change while the loop is showing. Items with equal names share one key.
  guide->CreateAtLoop(GetTransform(), list->front().Get(), Name() + "_DragItemGuide");
}

void DragItem::HideGuideLoop() {
  Guide* guide = Guide::Instance();
  std::vector<Ref<Transform>>* list = targetTrans();
  if (!guide || !list || list->empty()) return;
  guide->Cancel(Name() + "_DragItemGuide");
}

// The casts choose between overloads. Both forms of ShowMark are registered, but ChangeTarget only
// in the form that takes a single Transform.
void DragItem::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DragItem>("DragItem")
      .Field("UIIcon", &DragItem::UIIcon)
      .Field("DragImage", &DragItem::DragImage)
      .Field("AutoPlay", &DragItem::AutoPlay)
      .Field("AutoBackWhenCancel", &DragItem::AutoBackWhenCancel)
      .Field("defPos", &DragItem::defPos)
      .Field("ShakeWhenDisable", &DragItem::ShakeWhenDisable)
      .Field("disableEvent", &DragItem::disableEvent)
      .Field("MarkWhenFinish", &DragItem::MarkWhenFinish)
      .Field("MarkWhenCall", &DragItem::MarkWhenCall)
      .Field("mark", &DragItem::mark)
      .Field("backHomeTime", &DragItem::backHomeTime)
      .Field("isActive", &DragItem::isActive)
      .Field("isPickUp", &DragItem::isPickUp)
      .Field("isInAction", &DragItem::isInAction)
      .Field("ChildActionStartEvent", &DragItem::ChildActionStartEvent)
      .Field("ChildActionStopEvent", &DragItem::ChildActionStopEvent)
      .Field("oldParent", &DragItem::oldParent)
      .Field("autoCloseMousePos", &DragItem::autoCloseMousePos)
      .Field("touchOffsetPos", &DragItem::touchOffsetPos)
      .Field("oneTimeOneDrag", &DragItem::oneTimeOneDrag)
      .Field("ChangeTopCanvasWhenDrag", &DragItem::ChangeTopCanvasWhenDrag)
      .Field("m_changeOrderCanvasList", &DragItem::m_changeOrderCanvasList)
      .Field("HideUIWhenDrag", &DragItem::HideUIWhenDrag)
      .Field("finMsg", &DragItem::finMsg)
      .Field("finEvent", &DragItem::finEvent)
      .Field("isFinish", &DragItem::isFinish)
      .Field("lastSiblingIndex", &DragItem::lastSiblingIndex)
      .Field("isBackHomeAniming", &DragItem::isBackHomeAniming)
      .Method("Play", &DragItem::Play)
      .Method("PlayNext", &DragItem::PlayNext)
      .Method("ContinueCtrl", &DragItem::ContinueCtrl)
      .Method("BackHome", &DragItem::BackHome)
      .Method("BackHomeImmediate", &DragItem::BackHomeImmediate)
      .Method("ActionStart", &DragItem::ActionStart)
      .Method("ActionEnd", &DragItem::ActionEnd)
      .Method("ChangeTarget", static_cast<void (DragItem::*)(Transform*)>(&DragItem::ChangeTarget))
      .Method("RemoveTarget", &DragItem::RemoveTarget)
      .Method("ChangeParent", &DragItem::ChangeParent)
      .Method("ShowMark", static_cast<void (DragItem::*)()>(&DragItem::ShowMark))
      .Method("ShowMark", static_cast<void (DragItem::*)(Vec3)>(&DragItem::ShowMark))
      .Method("ShowGuide", &DragItem::ShowGuide)
      .Method("ShowGuideLoop", &DragItem::ShowGuideLoop)
      .Method("HideGuideLoop", &DragItem::HideGuideLoop);
}
