/*
 * Carries an item under the finger and turns nearness or contact into progress of the step.
 * Enabling records the resting place and either starts the drag at once or arms a press listener;
 * after that the per-frame method does the work. It moves the item and, once it has travelled far
 * enough, hands the position to a distance test or an overlap test. isDraging opens that path, and
 * inAction pauses it during a snap or a timed wait. When the finger lifts, the item is settled and
 * the step is cancelled unless NotCancel keeps it open.
 */
#include "src/interaction/hands/FollowMouse.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/BoxCollider.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/VectorTools.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/drags/OnScreen.h"
#include "src/interaction/triggers/TriggerActivation.h"

namespace {
float Now() { return static_cast<float>(Clock::Time()); }
constexpr uint64_t kPressTag = 0xF011;
constexpr const char* kSortingTag = "ChangeOverrideSorting";
constexpr unsigned kAllLayers = ~0u;

// Gives 0 for a dead transform or one without a rect. A target distance derived from that stays 0,
// which the strict less-than tests in PlaceCheck can't meet.
float WidthOf(Transform* t) {
  UIRect* r = IsAlive(t) ? t->AsRect() : nullptr;
  return r ? r->SizeDelta().x : 0;
}
}  // namespace

void FollowMouse::Init() {
  // A positive distance set beforehand is kept. Otherwise it becomes the target's width converted
  // to world units, and for a list the first entry's width serves for all entries.
  if (targetDistance <= 0) {
    if (targetPosGO)
      targetDistance = WidthOf(targetPosGO->GetTransform()) * CoordinateConversion::UIDistance2World;
    else if (!targetPosGOArray.empty())
      targetDistance = WidthOf(targetPosGOArray.front().Get()) * CoordinateConversion::UIDistance2World;
  }
  if (!triggerExportPoint) triggerExportPoint.Reset(GetTransform());
}

void FollowMouse::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  SceneObject* item = This();
  if (value) {
    // Read before an auto-start moves the item to the finger, since this is the place the item
    // returns to when it can't be pressed where it was dropped.
    home_ = item->GetTransform()->LocalPosition();
    lastClickTime = Now();
    if (followStartType == FollowStartType::AutoStart) {
      DragStart();
      CallLater("ShowGuide", 0.1f);
    } else if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(item)) {
      // Removing by tag first keeps one press listener however often the step is enabled.
      down->trigger.RemoveListeners(this, kPressTag);
      down->trigger.AddListener([this] { OnPointerDown(); }, this, kPressTag);
    }
    // A snap left running from an earlier pass would go on pulling the item and queue NextStep
    // when it completed.
    snapTween_.Kill(false);
    inAction = false;
    item->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = true;
    if (followStartType == FollowStartType::AutoStart) {
      // Relies on DragStart above having taken the finger; the item jumps to it now instead of
      // waiting for the next frame.
      item->GetTransform()->SetPosition(finger_.World());
      MyPlaySound::Play("doudou");
    }
    return;
  }
  if (followStartType == FollowStartType::ClickStart)
    if (auto* down = item->GetComponent<PointerDown>()) down->trigger.RemoveListeners(this, kPressTag);
  DragEnd();
  inAction = false;
  // The trigger sound gets half a second to ring out, the same delay as after a missed contact.
  CallLater("StopTriggerSoundInvoke", 0.5f);
  item->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
}

void FollowMouse::DragStart() {
  finger_.Take();
  dragStartEvent.Invoke();
  dragStartMsg.SendMessage();
  isDraging = true;
  if (SceneObject* fx = dragEffect.Get()) {
    fx->SetActive(true);
    if (auto* ps = fx->GetComponent<ParticleSystem>()) ps->Play();
  }
}

void FollowMouse::DragEnd() {
  dragEndEvent.Invoke();
  dragEndMsg.SendMessage();
  isDraging = false;
  if (SceneObject* fx = dragEffect.Get()) fx->SetActive(false);
}

void FollowMouse::OnPointerDown() {
  // The press listener is the way into a click-started drag: until it runs, isDraging is false and
  // OnFrame leaves the item where it lies.
  DragStart();
  MyPlaySound::Play("doudou");
  if (targetPosGO) CallLater("ShowGuide", 0.1f);
}

void FollowMouse::ShowGuide() {
  Guide* guide = Guide::Instance();
  if (!isShowGuide || !guide) return;
  // Zone mode points at the zone closest to the item, place mode at targetPosGO, which PlaceCheck
  // may have changed to the list entry it tested last.
  if (isTriggerCheck) {
    std::vector<Transform*> zones;
    for (auto& z : targetTriggers) zones.push_back(z.Get());
    if (Transform* closest = VectorTools::GetClosestTran(This()->GetTransform(), zones)) guide->CreateArrowAt(closest);
  } else if (targetPosGO) {
    guide->CreateArrowAt(targetPosGO->GetTransform());
  }
}

void FollowMouse::StopTriggerSoundInvoke() {
  if (!triggerSound.empty()) MyPlaySound::Stop(triggerSound);
}

void FollowMouse::OnFrame() {
  SceneObject* item = This();
  Transform* t = item->GetTransform();
  // Sits before the drag test so that an item still waiting to be picked up can shake. Following
  // the finger refreshes lastClickTime below, so the five seconds count from the last followed
  // frame, the last shake or the enabling.
  if (ShakeWhenWait && Now() - lastClickTime >= 5) {
    MyUGUI::PunchRotation(t);
    lastClickTime = Now();
  }
  if (!isDraging || inAction) return;
  auto* canvas = item->GetComponent<Canvas>();
  // A step that waits for its finger takes the next one that goes down.
  if (NotCancel && !finger_.Held()) finger_.TakeNewPress();
  if (!finger_.Held()) {
    // Closing the drag here means a click-started item follows again through OnPointerDown. An
    // auto-started step with NotCancel keeps isDraging set and looks for another finger on the
    // next frame.
    if (followStartType == FollowStartType::ClickStart) DragEnd();
    if (!NotCancel) {
      cancelMessage.SendMessage();
      SetEnable(false);
    }
    // The reset goes to the parent's origin, not to home_; home_ is used just for an item left
    // where it was dropped.
    if (positionResetWhenUntouch)
      t->SetLocalPosition(Vec3{});
    else
      KeepWhollyOnScreen(t);
    // Whether its own press wins where it lies shows once it is drawn among the rest again.
    const bool rests = !positionResetWhenUntouch;
    // Held weakly because the delayed call may run after the canvas is gone. The home position is
    // copied as well, so enabling the step again in between doesn't change where this drop returns
    // to.
    Ref<Canvas> weak(canvas);
    const Vec3 home = home_;
    auto settle = [weak, t, rests, home] {
      if (Canvas* c = weak.Get()) c->overrideSorting = false;
      if (rests && !PressReaches(t)) t->SetLocalPosition(home);
    };
    // An item with its own canvas stays on top for 0.2 s after the drop; without one there is no
    // sorting to restore, so it settles at once.
    if (canvas)
      MySuperInvoke::Run(item, 0.2f, kSortingTag, settle);
    else
      settle();
    return;
  }
  // Picking the item up again within the 0.2 s must drop the pending settle, or it would switch
  // the sorting off and perhaps send the item home in the middle of the drag.
  MySuperInvoke::Kill(kSortingTag);
  if (canvas) {
    canvas->overrideSorting = true;
    canvas->sortingOrder = 80;
  }
  lastClickTime = Now();
  t->SetPosition(finger_.World());
  Vec3 local = t->LocalPosition();
  // Keeps x and y from the finger but flattens the depth, so the item stays in its parent's plane.
  t->SetLocalPosition({local.x, local.y, 0});
  // A finger resting on the item checks nothing.
  if (Vec3::Distance(t->Position(), lastPos) <= checkDistance * CoordinateConversion::UIDistance2World) return;
  // Updated just when a check runs, so slow movement adds up: with a checkDistance of 20, straight
  // moves of 8 units give 8, 16 and 24, and the third one is checked.
  lastPos = t->Position();
  if (isTriggerCheck)
    TriggerCheck();
  else
    PlaceCheck(t);
}

void FollowMouse::PlaceCheck(Transform* item) {
  Vec2 at = item->Position().xy();
  if (!targetPosGOArray.empty()) {
    for (auto& entry : targetPosGOArray) {
      if (!entry) continue;
      // Action snaps to targetPosGO, so the entry must be stored before it is tested.
      targetPosGO.Reset(entry->GetObject());
      // The first entry in range wins, not the nearest: with a targetDistance of 1.5 and entries
      // at 1.4 and 0.3, the item goes to the one at 1.4.
      if (Vec2::Distance(at, entry->Position().xy()) < targetDistance) {
        Action();
        return;
      }
    }
    return;
  }
  if (targetPosGO && Vec2::Distance(at, targetPosGO->GetTransform()->Position().xy()) < targetDistance) Action();
}

void FollowMouse::Action() {
  // Stays set through the snap and the wait after it, so OnFrame neither drags the item off its
  // target nor treats a lifted finger as a cancel.
  inAction = true;
  actionMessage.SendMessage();
  SceneObject* item = This();
  if (actionOneTimeDestory) {
    MyUGUI::FadeImmediate(item, 0);
    NextStep();
    return;
  }
  // The step ends after the half-second move plus actionWaitTime: a wait of 1 gives about 1.5 s.
  snapTween_ = Tweens::Move(item->GetTransform(), targetPosGO->GetTransform()->Position(), 0.5f)
                   .OnComplete(this, [this] { CallLater("NextStep", actionWaitTime); });
}

void FollowMouse::TriggerCheck() {
  Transform* p = Point ? Point.Get() : This()->GetTransform();
  TriggerCheck(p->Position());
}

void FollowMouse::TriggerCheck(Vec3 position) {
  // castLayerMask counts just when no zones are listed and it isn't 0. With an empty list a mask
  // of 8 searches layer 3 alone; with listed zones the same mask is ignored and the list does the
  // filtering.
  unsigned mask = targetTriggers.empty() && castLayerMask != 0 ? castLayerMask : kAllLayers;
  Physics2D::OverlapPointNonAlloc(position.xy(), hits_, mask);
  bool contact = false;
  // Copied: a contact may destroy colliders or end the step.
  std::vector<Collider2D*> hits = hits_;
  for (Collider2D* c : hits) {
    if (!IsAlive(c)) continue;
    TriggerActivation* zone = nullptr;
    if (targetTriggers.empty()) {
      zone = c->GetObject()->GetComponent<TriggerActivation>();
    } else {
      bool listed = false;
      for (auto& z : targetTriggers)
        if (z.Get() == c->GetTransform()) listed = true;
      // Colliders outside the list are passed over silently, while a listed one that lacks its
      // TriggerActivation is logged once per component and doesn't count as contact.
      if (!listed) continue;
      zone = c->GetObject()->GetComponent<TriggerActivation>();
      if (!zone) {
        if (!warnedZone_) Log::Warning("FollowMouse: zone " + c->GetObject()->Name() + " has no TriggerActivation");
        warnedZone_ = true;
        continue;
      }
    }
    if (!zone) continue;
    contact = true;
    Contact(position, zone);
    // Enabled is asked again because the contact just handled may have finished the step; further
    // zones must not be triggered then.
    if (oneTriggerOneTime || !Enabled()) break;
  }
  if (contact) return;
  CallLater("StopTriggerSoundInvoke", 0.5f);
  // Sent for each checked position without a contact, not just on leaving a zone.
  OutTriggerMessage.SendMessage();
}

void FollowMouse::Contact(Vec3 position, TriggerActivation* zone) {
  zone->Activation(position, GetObject());
  float now = Now();
  // Limits effect and sound together. With an interval of 0.5 and contacts at 1.0, 1.3 and 1.6,
  // the first and third start them and the second doesn't.
  if (now - lastCreateTime > triggerEffectCreateInterval) {
    Log::Info("Create Effect");
    lastCreateTime = now;
    if (SceneObject* prefab = triggerEffectPrefab.Get()) {
      Transform* parent = isEffectTop ? nullptr : GetTransform()->Parent();
      if (SceneObject* fx = CreateCopy(prefab, parent)) {
        if (triggerExportPoint) fx->GetTransform()->SetPosition(triggerExportPoint->Position());
        fx->SetActive(true);
        fx->GetOrAddComponent<ParticleSystem>()->Play();
        Destroy(fx, triggerEffectLife);
      }
    }
    // An earlier miss may have queued StopTriggerSoundInvoke, which would cut off the sound
    // started next. Other delayed calls pending on this component are dropped with it, so the
    // ActionEnd below has to be queued after this line.
    CancelCalls();
    if (!triggerSound.empty()) MyPlaySound::Play(triggerSound);
  }
  // Progress comes in tenths: a triggerDurationTime of 2 lets a contact count when more than 0.2 s
  // have passed since the last counted one, and from 0 the tenth counted contact ends the step.
  if (now - lastSendTime > triggerDurationTime / 10) {
    lastSendTime = now;
    InTriggerMessage.SendMessage();
    if (useTriggerValue) {
      triggerValue += 0.1f;
      if (triggerValue >= 1) {
        NextStep();
        return;
      }
    }
  }
  // The item stops following until ActionEnd clears the flag. A step that has just finished
  // returned above and starts no wait.
  if (InTriggerWaitTime > 0) {
    inAction = true;
    CallLater("ActionEnd", InTriggerWaitTime);
  }
}

void FollowMouse::AddPoint() {
  // When either one is missing, both are pointed at the new child, replacing the one that was set.
  if (Point && triggerExportPoint) return;
  UIRect* p = MethodExtensionForTransform::AddChildRect(GetTransform(), "Point");
  p->SetLocalPosition(Vec3{});
  p->SetLocalScale(Vec3{1, 1, 1});
  Point.Reset(p);
  triggerExportPoint.Reset(p);
}

SceneObject* FollowMouse::AddTriggerActivation() {
  UIRect* r = MethodExtensionForTransform::AddChildRect(GetTransform(), "TriggerActivation");
  r->SetLocalPosition(Vec3{});
  r->SetLocalScale(Vec3{1, 1, 1});
  SceneObject* o = r->GetObject();
  o->AddComponent<BoxCollider>()->size = {100, 100};
  o->AddComponent<TriggerActivation>();
  targetPosGO.Reset(o);
  // The new child becomes the sole zone, and through targetPosGO also the place target, so both
  // modes aim at it.
  targetTriggers.clear();
  targetTriggers.emplace_back(r);
  return o;
}

void FollowMouse::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<FollowStartType>("FollowStartType", {{"AutoStart", 0}, {"ClickStart", 1}});
  // TriggerCheck is overloaded, so the cast below is needed to pick the form without arguments.
  r.ComponentType<FollowMouse, UIInteractiveItem>("FollowMouse")
      .Field("targetPosGO", &FollowMouse::targetPosGO)
      .Field("targetPosGOArray", &FollowMouse::targetPosGOArray)
      .Field("targetDistance", &FollowMouse::targetDistance)
      .Field("followStartType", &FollowMouse::followStartType)
      .Field("actionMessage", &FollowMouse::actionMessage)
      .Field("actionWaitTime", &FollowMouse::actionWaitTime)
      .Field("actionOneTimeDestory", &FollowMouse::actionOneTimeDestory)
      .Field("cancelMessage", &FollowMouse::cancelMessage)
      .Field("NotCancel", &FollowMouse::NotCancel)
      .Field("positionResetWhenUntouch", &FollowMouse::positionResetWhenUntouch)
      .Field("oneTriggerOneTime", &FollowMouse::oneTriggerOneTime)
      .Field("isTriggerCheck", &FollowMouse::isTriggerCheck)
      .Field("Point", &FollowMouse::Point)
      .Field("targetTriggers", &FollowMouse::targetTriggers)
      .Field("castLayerMask", &FollowMouse::castLayerMask)
      .Field("InTriggerWaitTime", &FollowMouse::InTriggerWaitTime)
      .Field("InTriggerMessage", &FollowMouse::InTriggerMessage)
      .Field("OutTriggerMessage", &FollowMouse::OutTriggerMessage)
      .Field("useTriggerValue", &FollowMouse::useTriggerValue)
      .Field("triggerDurationTime", &FollowMouse::triggerDurationTime)
      .Field("isEffectTop", &FollowMouse::isEffectTop)
      .Field("triggerEffectPrefab", &FollowMouse::triggerEffectPrefab)
      .Field("triggerExportPoint", &FollowMouse::triggerExportPoint)
      .Field("triggerEffectLife", &FollowMouse::triggerEffectLife)
      .Field("triggerEffectCreateInterval", &FollowMouse::triggerEffectCreateInterval)
      .Field("triggerSound", &FollowMouse::triggerSound)
      .Field("ShakeWhenWait", &FollowMouse::ShakeWhenWait)
      .Field("dragEffect", &FollowMouse::dragEffect)
      .Field("dragStartEvent", &FollowMouse::dragStartEvent)
      .Field("dragEndEvent", &FollowMouse::dragEndEvent)
      .Field("dragStartMsg", &FollowMouse::dragStartMsg)
      .Field("dragEndMsg", &FollowMouse::dragEndMsg)
      .Field("isShowGuide", &FollowMouse::isShowGuide)
      .Field("checkDistance", &FollowMouse::checkDistance)
      .Field("triggerValue", &FollowMouse::triggerValue)
      .Method("Cancel", &FollowMouse::Cancel)
      .Method("TriggerCheck", static_cast<void (FollowMouse::*)()>(&FollowMouse::TriggerCheck))
      .Method("OnPointerDown", &FollowMouse::OnPointerDown)
      .Method("AddPoint", &FollowMouse::AddPoint)
      .Method("ShowGuide", &FollowMouse::ShowGuide)
      .Method("StopTriggerSoundInvoke", &FollowMouse::StopTriggerSoundInvoke)
      .Method("ActionEnd", &FollowMouse::ActionEnd);
}
