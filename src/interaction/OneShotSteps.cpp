/*
 * Sequence steps that do one thing each, such as fading, playing a sound, waiting, or taking a
 * click or a drag. The sequence starts a step through Play or SetEnable(true), and the step asks
 * to move on with NextStep, either at once or from a tween, timer or pointer callback.
 * SetEnable(false) is the way out, where steps that hold a tween or listener let go of it. Order
 * matters there: a callback that still ran after the step ended would ask for another step.
 */
#include "src/interaction/OneShotSteps.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/GameObjectTools.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/UIDragFSM.h"
#include "src/interaction/UIInteractiveManager.h"

namespace {
float Now() { return static_cast<float>(Clock::Time()); }
// Marks the listeners added by ClickOneTime, so that removal leaves others on the same button
// alone.
constexpr uint64_t kClickTag = 0xC11C;
}  // namespace

// Fades the object out, then moves on. Switching off midway finishes the fade, so the object
// doesn't stay half visible.
void UIItemFade::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) {
    // Completing runs the completion, whose request is dropped: this step no longer runs.
    if (tweener.IsActive()) tweener.Kill(true);
    return;
  }
  SceneObject* target = This();
  auto* group = target->GetOrAddComponent<CanvasGroup>();
  tweener = Tweens::Fade(group, 0, 0.2f).OnComplete(this, [this] {
    // The handle is dropped before NextStep, so a SetEnable(false) that follows finds no active
    // tween to complete a second time.
    tweener = Tween();
    NextStep();
  });
  // Particle systems are switched off at once instead of fading with the group.
  std::vector<ParticleSystem*> systems = target->GetComponentsInChildren<ParticleSystem>();
  for (ParticleSystem* ps : systems) ps->GetObject()->SetActive(false);
}

void UIItemScale::Play() {
  UIInteractiveItem::Play();
  NextStep();
}

// Moves on as soon as the sound has been started, without waiting for it to end.
void UIItemSound::Play() {
  UIInteractiveItem::Play();
  MyPlaySound::Play(soundName);
  NextStep();
}

// Slides the object back to its parent's origin. Switching off stops it where it is, without
// completion and so without a request to move on, unlike UIItemFade.
void UIPosReset::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) {
    tweener.Kill(false);
    return;
  }
  tweener = Tweens::LocalMove(This()->GetTransform(), Vec3{}, 0.2f).OnComplete(this, [this] {
    tweener = Tween();
    NextStep();
  });
}

void DelayOneTime::Play() {
  UIInteractiveItem::Play();
  // The step ends by this timer, with NextStep called by name after delayTime.
  CallLater("NextStep", delayTime);
}

void SendEventOneTime::Play() {
  UIInteractiveItem::Play();
  if (!triggerGO) Log::Info("triggerGO is null");
  NextStep();
}

void SendMessageOneTime::Play() {
  UIInteractiveItem::Play();
  // Sent before NextStep, so receivers are called while this step is still the current one.
  myMessage.SendMessage();
  NextStep();
}

// Sends its message but doesn't ask for the next step here, so the sequence stays on this step
// until something else moves it on.
void CallExternalMethod::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (value) messageInfo.SendMessage();
}

// Hands over from one sequence to another: the old one is finished before the new one starts. An
// empty reference is skipped, an object without a sequencer is logged, and the relay moves on in
// both cases.
void ItemRelay::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) return;
  if (SceneObject* end = endItem.Get()) {
    if (auto* m = end->GetComponent<UIInteractiveManager>())
      m->Finish();
    else
      Log::Warning("endItem don't have UIInteractiveManager");
  }
  if (SceneObject* start = startItem.Get()) {
    if (auto* m = start->GetComponent<UIInteractiveManager>())
      m->Play();
    else
      Log::Warning("startItem don't have UIInteractiveManager");
  }
  Log::Info("ItemRelay finish");
  NextStep();
}

void ClickOneTime::Init() {
  SceneObject* target = This();
  // A fully transparent image gives the pointer something to hit on an object that has no picture.
  if (!target->GetComponent<Image>()) target->AddComponent<Image>()->SetColor(Color{1, 1, 1, 0});
}

// IsPointerDown chooses between reacting to the press and to the completed click. It must have the
// same value when switching on and off, or the listener would be looked for on the other
// component.
void ClickOneTime::Listen(bool on) {
  SceneObject* target = This();
  if (IsPointerDown) {
    // A missing component is created just for listening; switching off makes do with what is
    // there.
    auto* down = on ? MethodExtensionForEngine::GetOrAddComponent<PointerDown>(target) : target->GetComponent<PointerDown>();
    if (!down) return;
    if (on)
      down->trigger.AddListener([this] { PointerDownEvent(); }, this, kClickTag);
    else
      down->trigger.RemoveListeners(this, kClickTag);
  } else {
    auto* button = on ? MethodExtensionForEngine::GetOrAddComponent<Button>(target) : target->GetComponent<Button>();
    if (!button) return;
    if (on)
      button->onClick.AddListener([this] { PointerDownEvent(); }, this, kClickTag);
    else
      button->onClick.RemoveListeners(this, kClickTag);
  }
}

void ClickOneTime::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  SceneObject* target = This();
  auto* group = target->GetComponent<CanvasGroup>();
  if (value) {
    if (group) group->blocksRaycasts = true;
    // The 5 s wait for the guide in OnFrame counts from here, not from a click in an earlier run.
    lastClickTime = Now();
    Listen(true);
    return;
  }
  if (group) group->blocksRaycasts = false;
  Listen(false);
  isClicked = false;
  if (isActivationManager) {
    MyUGUI::KillTweens(target->GetTransform(), true);
    MyUGUI::Fade(target, 1.0f, 0.2f);
  }
}

// With oneTimeFinish the first press or click ends the step; otherwise the step stays and sends
// clickEvent each time. The request to move on comes before the message.
void ClickOneTime::PointerDownEvent() {
  if (IsPointerDown) isClicked = true;
  if (oneTimeFinish) NextStep();
  clickEvent.SendMessage();
  lastClickTime = Now();
}

void ClickOneTime::OnFrame() {
  SceneObject* target = This();
  if (isActivationManager) {
    MyUGUI::KillTweens(target->GetTransform(), true);
    // A missing manager counts as not playing, so the object is shown.
    bool playing = manager && manager->isPlaying();
    MyUGUI::Fade(target, playing ? 0.0f : 1.0f, 0.2f);
  }
  // After 5 s without a click the guide plays, and resetting the time makes it repeat every 5 s
  // until the next click.
  if (!guideInfo.isNull() && Now() - lastClickTime >= 5) {
    lastClickTime = Now();
    guideInfo.Play();
  }
  // Set by a press and held until the button is up. Meanwhile the time is pushed forward, so a
  // long press doesn't bring up the guide.
  if (isClicked) {
    lastClickTime = Now();
    if (!Input::GetMouseButton(0)) isClicked = false;
  }
}

void DragOneTime::Init() {
  SceneObject* target = This();
  dragFSM.Reset(target->GetComponent<UIDragFSM>());
  // These settings go to a newly added drag component; one already on the object keeps its own.
  if (!dragFSM) {
    auto* fsm = target->AddComponent<UIDragFSM>();
    fsm->ResetPosWhenDragEnd = true;
    fsm->UseStartPos = true;
    dragFSM.Reset(fsm);
  }
  // Returns before the distance is worked out, so targetDistance stays as it was set.
  if (!targetPosGO) {
    Log::Warning("trigger is null");
    return;
  }
  // The target's width is in canvas units; the distance it is compared with is a world distance.
  if (targetDistance <= 0)
    if (UIRect* r = targetPosGO->GetTransform()->AsRect())
      targetDistance = r->SizeDelta().x * CoordinateConversion::UIDistance2World;
}

// The object can be dragged just while the step is enabled, and it grows from nothing to full size
// in 0.5 s on entry.
void DragOneTime::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  SceneObject* target = This();
  if (auto* fsm = MethodExtensionForEngine::GetOrAddComponent<UIDragFSM>(target)) fsm->SetEnabled(value);
  if (!value) return;
  tweener.Kill(false);
  target->GetTransform()->SetLocalScale(Vec3{0, 0, 0});
  tweener = Tweens::Scale(target->GetTransform(), 1.0f, 0.5f);
}

// Watches a running drag and takes over once the object is close enough to the target. A distance
// equal to targetDistance doesn't count yet.
void DragOneTime::OnFrame() {
  if (!CanUsed || !dragFSM || !dragFSM->isDraging) return;
  SceneObject* target = targetPosGO.Get();
  if (!target) {
    // The flag limits this to one line, since the check runs each frame of a drag.
    if (!warnedNoTarget_) Log::Warning("DragOneTime: no targetPosGO on " + Name() + ", the drag reaches nothing");
    warnedNoTarget_ = true;
    return;
  }
  Transform* self = This()->GetTransform();
  float distance = Vec3::Distance(self->Position(), target->GetTransform()->Position());
  Log::Info("DragOneTime distance " + std::to_string(distance));
  if (distance >= targetDistance) return;
  // Cleared at once, so the frames during the closing move don't detect the arrival again.
  CanUsed = false;
  Log::Info("InArea");
  // The drag is ended and switched off before the tween starts; otherwise the finger and the tween
  // would both set the position.
  dragFSM->isDraging = false;
  dragFSM->SetEnabled(false);
  Tweens::Move(self, target->GetTransform()->Position(), 0.5f).OnComplete(this, [this] { NextStep(); });
}

void PathMove::Init() {
  auto* path = This()->GetComponent<TweenPath>();
  if (!path) {
    Log::Warning("PathMove: no TweenPath on " + This()->Name());
    return;
  }
  // A negative duration stands for the path's own; 0 or more is kept as given.
  if (duration < 0) duration = path->Duration();
  // A fresh list replaces whatever was attached to the path's completion before.
  path->onComplete = std::make_shared<CallbackList<>>();
  path->onComplete->AddListener([this] {
    Log::Info("dopath finish");
    NextStep();
  }, this);
}

void PathMove::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) return;
  if (auto* path = This()->GetComponent<TweenPath>()) path->Restart(true);
  // Without a TweenPath, a duration still negative becomes 0, so the sequence isn't held up by the
  // missing path.
  CallLater("NextStep", duration < 0 ? 0 : duration);
}

// Moves the object out of view, or brings it in from outside to where it stands, in 1 s.
void MoveOutScreen::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) return;
  Log::Info("MoveOutScreen");
  Transform* t = This()->GetTransform();
  Vec3 start = t->Position();
  start.z = 0;
  // One and a half screen widths, used for vertical moves too: a width of 1920 gives 2880, which
  // is then converted to world units.
  float length = static_cast<float>(Screen::Width()) * 1.5f * CoordinateConversion::UIDistance2World;
  Vec3 offset = start;
  switch (direction) {
    case Direction::Left: offset.x -= length; break;
    case Direction::Right: offset.x += length; break;
    case Direction::Up: offset.y -= length; break;
    case Direction::Down: offset.y += length; break;
    // With no known direction the offset equals the start, so the object doesn't travel but the
    // step still ends after the tween.
    default: break;
  }
  Tween move;
  if (isOut) {
    MyPlaySound::Play("chuxian");
    move = Tweens::Move(t, offset, 1);
  } else {
    // Coming in, the object first jumps to the outside position; the tween then brings it back to
    // start, which was read before the jump.
    t->SetPosition(offset);
    MyPlaySound::Play("daojuchuxian");
    move = Tweens::Move(t, start, 1);
  }
  move.OnComplete(this, [this] { NextStep(); });
}

// Plays a copy of the prefab at the object's place and moves on without waiting. With no prefab
// the step simply passes.
void ParticleDisplay::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) return;
  SceneObject* at = This();
  if (SceneObject* p = prefab.Get()) {
    // The copy goes under the object's parent, beside the object, so hiding the object doesn't
    // hide the effect.
    if (SceneObject* copy = CreateCopy(p, at->GetTransform()->Parent())) {
      copy->GetTransform()->SetPosition(at->GetTransform()->Position());
      copy->SetActive(true);
      for (ParticleSystem* ps : copy->GetComponentsInChildren<ParticleSystem>()) ps->Play();
      // The copy is removed after 10 s, long after the step itself has ended.
      Destroy(copy, 10);
    }
  }
  NextStep();
}

// The second type argument names the base, so the registry knows the step as a UIInteractiveItem
// too.
void UIItemFade::Register() {
  TypeRegistry::Get()
      .ComponentType<UIItemFade, UIInteractiveItem>("UIItemFade")
      .Field("time", &UIItemFade::time);
}

void UIItemScale::Register() {
  TypeRegistry::Get()
      .ComponentType<UIItemScale, UIInteractiveItem>("UIItemScale")
      .Field("ScaleOld", &UIItemScale::ScaleOld)
      .Field("ScaleNew", &UIItemScale::ScaleNew)
      .Field("Time", &UIItemScale::Time)
      .Field("ease", &UIItemScale::ease)
      .Field("ImmediateFinish", &UIItemScale::ImmediateFinish);
}

void UIItemSound::Register() {
  TypeRegistry::Get().ComponentType<UIItemSound, UIInteractiveItem>("UIItemSound").Field("soundName", &UIItemSound::soundName);
}

void UIPosReset::Register() { TypeRegistry::Get().ComponentType<UIPosReset, UIInteractiveItem>("UIPosReset"); }

void DelayOneTime::Register() {
  TypeRegistry::Get().ComponentType<DelayOneTime, UIInteractiveItem>("DelayOneTime").Field("delayTime", &DelayOneTime::delayTime);
}

void SendEventOneTime::Register() {
  TypeRegistry::Get()
      .ComponentType<SendEventOneTime, UIInteractiveItem>("SendEventOneTime")
      .Field("triggerGO", &SendEventOneTime::triggerGO)
      .Field("eventName", &SendEventOneTime::eventName);
}

void SendMessageOneTime::Register() {
  TypeRegistry::Get()
      .ComponentType<SendMessageOneTime, UIInteractiveItem>("SendMessageOneTime")
      .Field("myMessage", &SendMessageOneTime::myMessage);
}

// GoOn is registered so that it can be called by name.
void CallExternalMethod::Register() {
  TypeRegistry::Get()
      .ComponentType<CallExternalMethod, UIInteractiveItem>("CallExternalMethod")
      .Field("messageInfo", &CallExternalMethod::messageInfo)
      .Method("GoOn", &CallExternalMethod::GoOn);
}

void ItemRelay::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemRelay, UIInteractiveItem>("ItemRelay")
      .Field("endItem", &ItemRelay::endItem)
      .Field("startItem", &ItemRelay::startItem);
}

// Registering PointerDownEvent lets a call by name act as a press, with the same effect as a real
// one.
void ClickOneTime::Register() {
  TypeRegistry::Get()
      .ComponentType<ClickOneTime, UIInteractiveItem>("ClickOneTime")
      .Field("IsPointerDown", &ClickOneTime::IsPointerDown)
      .Field("isClicked", &ClickOneTime::isClicked)
      .Field("oneTimeFinish", &ClickOneTime::oneTimeFinish)
      .Field("clickEvent", &ClickOneTime::clickEvent)
      .Field("isActivationManager", &ClickOneTime::isActivationManager)
      .Field("manager", &ClickOneTime::manager)
      .Field("lastClickTime", &ClickOneTime::lastClickTime)
      .Field("guideInfo", &ClickOneTime::guideInfo)
      .Method("PointerDownEvent", &ClickOneTime::PointerDownEvent);
}

void DragOneTime::Register() {
  TypeRegistry::Get()
      .ComponentType<DragOneTime, UIInteractiveItem>("DragOneTime")
      .Field("targetPosGO", &DragOneTime::targetPosGO)
      .Field("targetDistance", &DragOneTime::targetDistance)
      .Field("dragFSM", &DragOneTime::dragFSM)
      .Field("CanUsed", &DragOneTime::CanUsed);
}

void PathMove::Register() {
  TypeRegistry::Get().ComponentType<PathMove, UIInteractiveItem>("PathMove").Field("duration", &PathMove::duration);
}

void MoveOutScreen::Register() {
  TypeRegistry::Get()
      .ComponentType<MoveOutScreen, UIInteractiveItem>("MoveOutScreen")
      .Field("direction", &MoveOutScreen::direction)
      .Field("isOut", &MoveOutScreen::isOut);
}

void ParticleDisplay::Register() {
  TypeRegistry::Get().ComponentType<ParticleDisplay, UIInteractiveItem>("ParticleDisplay").Field("prefab", &ParticleDisplay::prefab);
}
