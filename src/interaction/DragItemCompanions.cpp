/*
 * Small behaviours that sit around a draggable item: hints, limits, sounds, a single-use trigger
 * and progress by repeated contact. Several look up the DragItem on their own object and, when
 * done, send it home and call PlayNext. The two float-value components share a pattern:
 * FloatValueAdd raises a value in steps of 0.1, mirrors it on the scene's ProgressBar and in
 * fades, and at 1 calls Finish, which spaces effect, next step and message over time. Those later
 * steps go through MySuperInvoke, with the object they belong to as first argument.
 */
#include "src/interaction/DragItemCompanions.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/LimitExec.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/PointerDown.h"
#include "src/core/PointerEnter.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/DragItem.h"
#include "src/interaction/FollowMouse.h"
#include "src/interaction/Inventories.h"
#include "src/interaction/UIInteractiveManager.h"

namespace {
float Now() { return static_cast<float>(Clock::Time()); }

// The scene's bar, or none with one line per owner.
ProgressBar* Bar(bool& warned, const std::string& who) {
  ProgressBar* bar = ProgressBar::Instance();
  if (!bar && !warned) Log::Warning(who + ": no ProgressBar in the scene, bar skipped");
  if (!bar) warned = true;
  return bar;
}

void PlayNextOn(Transform* ui) {
  if (auto* m = ManagerOn(ui)) m->PlayNext();
}

void SetShown(Transform* t, bool on) {
  // The check lets callers pass unset or destroyed references straight from scene fields.
  if (IsAlive(t)) t->GetObject()->SetActive(on);
}
}  // namespace

void DragItemGuide::Play() {
  // No hint while the pointer is held down, since the player is already busy with something.
  if (Input::GetMouseButton(0)) return;
  MyUGUI::Spring(GetTransform(), 0.2f);
  Transform* t = GetTransform();
  MySuperInvoke::Run(t, 0.5f, [t] {
    // Half a second has passed and a press may have begun, so the button is checked again before
    // the second wobble.
    if (!Input::GetMouseButton(0)) MyUGUI::Spring(t, 0.2f);
  });
}

void DragItemGuide::OnFrame() {
  // LimitExec is asked only while the guide is active, because the && stops at a false isActive.
  if (isActive && LimitExec::Instance()->IsUsable("Guide", 3, this)) Play();
}

// Runs after the frame's updates, so it corrects a position that a drag has set in the same frame.
void DragItemRangeArea::OnAfterFrame() {
  if (!leftTop || !rightBottom) return;
  Transform* t = GetTransform();
  Vec3 p = t->Position();
  Vec3 lt = leftTop->Position(), rb = rightBottom->Position();
  // Taking min and max lets the two markers stand either way round; clamp needs its lower bound
  // first. With markers at x -3 and 4, an item at 6 is put at 4. The z value is kept.
  p.x = std::clamp(p.x, std::min(lt.x, rb.x), std::max(lt.x, rb.x));
  p.y = std::clamp(p.y, std::min(rb.y, lt.y), std::max(rb.y, lt.y));
  t->SetPosition(p);
}

void DragItemRub::AnimPlay() {
  UIRect* r = displayTran.Get();
  if (!r) return;
  Ref<UIRect> rect(r);
  // Two strokes: each goes out in 0.1 s and back in 0.1 s, so the second, delayed by 0.2 s, starts
  // as the first one ends. The sound plays at the far point of each.
  for (float delay : {0.0f, 0.2f}) {
    Tweens::AnchorMove(r, {20, 20}, 0.1f).SetDelay(delay).OnComplete(this, [rect] {
      MyPlaySound::Play("shua");
      // The Ref is read again because the rect may be gone by the time the outward stroke ends.
      if (UIRect* rr = rect.Get()) Tweens::AnchorMove(rr, {0, 0}, 0.1f);
    });
  }
}

void DragItemSound::OnFirstFrame() {
  if (auto* item = GetObject()->GetComponent<::DragItem>())
    item->ChildActionStartEvent.AddListener([this] { SoundPlay(); }, this);
}

void DragItemSound::SoundPlay() {
  float now = Now();
  // Calls that come too soon are dropped and do not move lastSoundTime. With an interval of 0.5
  // and a sound at 1.0 s, a call at 1.3 s is silent and one at 1.6 s plays.
  if (now - lastSoundTime <= intervalTime) return;
  lastSoundTime = now;
  MyPlaySound::Play(soundName);
}

void DragItemSound::SoundStop() { MyPlaySound::Stop(soundName); }

// Without a display the item starts at once; with one, it starts 0.8 s after the show is called,
// so the appearance has time to play.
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
  // The wait equals the move's 0.25 s, so the message goes out as the item arrives; change the two
  // numbers together.
  MySuperInvoke::Run(this, 0.25f, [this] {
    SceneObject* o = GetObject();
    // The item is made invisible first so that its jump home below is not seen; the last step
    // shows it again.
    MyUGUI::FadeImmediate(o, 0);
    actionMsg.SendMessage();
    triggerEvent.Invoke();
    // The return matters: an item about to be destroyed is neither sent home nor shown again.
    if (IsDestoryWhenFinish) {
      Destroy(o);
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

void DragWithFloatValue::OnFirstFrame() {
  floatValue = 0;
  // Sets the alpha the fades start from: 0 for a picture that is to appear, 1 for one that is to
  // be wiped away.
  if (changeDisplayWhenStart && targetItem) MyUGUI::FadeWithRay(targetItem.Get(), isToDisplay ? 0.0f : 1.0f, 0);
}

void DragWithFloatValue::FloatValueAdd() {
  if (finished_) return;
  ProgressBar* bar = Bar(warnedNoBar_, "DragWithFloatValue");
  // The bar is opened on the first step only, while the value is still 0.
  if (bar && floatValue == 0) bar->ShowWithZero();
  // Ten calls finish the job: in float, ten additions of 0.1f come to slightly more than 1, so the
  // test below holds on the tenth.
  floatValue += 0.1f;
  if (bar) bar->UpdateValue(floatValue, 0.2f);
  valueChangeEvent.Invoke(floatValue);
  // At 0.3 a picture being revealed fades to alpha 0.3, one being wiped away to 0.7.
  if (targetItem) MyUGUI::Fade(targetItem.Get(), isToDisplay ? floatValue : 1 - floatValue, 0.1f);
  if (floatValue >= 1) Finish();
}

void DragWithFloatValue::Finish() {
  // Set before the delayed steps, so contacts during the closing sequence no longer count.
  finished_ = true;
  if (ProgressBar* bar = ProgressBar::Instance()) bar->Hide(false);
  MySuperInvoke::Run(this, 0.5f, [this] {
    // The effect appears at the target, or else at the trigger; the sound plays even when neither
    // is set.
    if (targetItem)
      ParticleManager::SmallSuccess(targetItem.Get());
    else if (triggerActivation)
      ParticleManager::SmallSuccess(triggerActivation.Get());
    MyPlaySound::SmallSuccess();
  });
  // PlayNext goes to the manager twice, 1 s after Finish and again finMsgDelayTime later, just
  // ahead of the message. With a delay of 2, the message goes out 3 s after Finish.
  MySuperInvoke::Run(this, 1.0f, [this] {
    PlayNextOn(UI.Get());
    MySuperInvoke::Run(this, finMsgDelayTime, [this] {
      PlayNextOn(UI.Get());
      finMsg.SendMessage();
      finEvent.Invoke();
    });
  });
}

void DragWithFloatValue2::OnFirstFrame() {
  floatValue = 0;
  // The follower may sit on a child of the dragged object, so the whole subtree is searched. Its
  // drag events show the guide view for as long as the drag lasts.
  FollowMouse* follow = DragItem ? DragItem->GetObject()->GetComponentInChildren<FollowMouse>(true) : nullptr;
  if (follow) {
    follow->dragStartEvent.AddListener([this] {
      if (ViewItemDisplay* v = guideView.Get()) v->Show(true);
    }, this);
    follow->dragEndEvent.AddListener([this] {
      if (ViewItemDisplay* v = guideView.Get()) v->Hide(true);
    }, this);
  }
  // The guide stays off until Play switches it on.
  SetShown(guideUI.Get(), false);
}

void DragWithFloatValue2::Play() {
  finished_ = false;
  Transform* ui = UI.Get();
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) {
    display->Show(true);
    // With a display, the manager starts 0.8 s after the show is called; without one, the branch
    // below starts it at once.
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
  if (bar && floatValue == 0) bar->ShowWithZero();
  floatValue += 0.1f;
  if (bar) bar->UpdateValue(floatValue, 0.2f);
  valueChangeEvent.Invoke(floatValue);
  // The two lists cross-fade: at 0.3 the items to display are at alpha 0.3 and the items to hide
  // at 0.7.
  for (auto& t : displayItems) MyUGUI::Fade(t.Get(), floatValue, 0.1f);
  for (auto& t : hideItems) MyUGUI::Fade(t.Get(), 1 - floatValue, 0.1f);
  if (floatValue < 1) return;
  // At the end the objects themselves are switched, so hidden items become inactive and not merely
  // transparent.
  for (auto& t : displayItems) SetShown(t.Get(), true);
  for (auto& t : hideItems) SetShown(t.Get(), false);
  Finish();
}

void DragWithFloatValue2::Finish() {
  finished_ = true;
  // The guides go at once, before the delayed steps, while the bar stays for another half second
  // and leaves together with the effect.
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

void ClickBoom::OnFirstFrame() {
  // A press and a pointer sliding in both set it off, so a finger swept across several items
  // bursts each one it enters.
  if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(GetObject())) down->trigger.AddListener([this] { Boom(); }, this);
  if (auto* enter = MethodExtensionForEngine::GetOrAddComponent<PointerEnter>(GetObject())) enter->trigger.AddListener([this] { Boom(); }, this);
}

void ClickBoom::Boom() {
  if (isTrigger) return;
  // Raised before anything else and not lowered here, so a touch that counts as both enter and
  // press gives one burst and one message.
  isTrigger = true;
  // The item shrinks to a tenth and then turns invisible; it is not destroyed here.
  Tweens::Scale(GetTransform(), 0.1f, 0.5f).OnComplete(this, [this] { MyUGUI::FadeImmediate(GetObject(), 0); });
  if (SceneObject* prefab = effectPrefab.Get())
    if (SceneObject* fx = CreateCopy(prefab, GetTransform()->Parent())) {
      // The copy hangs under the item's parent, so it does not shrink with the item; its scale and
      // place are therefore set by hand. It is switched on last, once it stands in position.
      fx->GetTransform()->SetLocalScale(Vec3{1, 1, 1});
      fx->GetTransform()->SetPosition(GetTransform()->Position());
      fx->SetActive(true);
    }
  MyPlaySound::Play(soundName);
  finMessage.SendMessage();
}

void AnimTest::AnimPlay(SceneObject* targetGO) {
  if (!IsAlive(targetGO) || !pos1) return;
  Transform* t = targetGO->GetTransform();
  target.Reset(t);
  Tweens::Move(t, pos1->Position(), 0.5f);
  Tweens::Rotate(t, pos1->EulerAngles(), 0.5f);
  // The item reaches pos1 after 0.5 s and rests there until 2.5 s, then turns upright until 3.0 s;
  // only then does it go home and the next step start.
  Tweens::Rotate(t, Vec3{}, 0.5f).SetDelay(2.5f).OnComplete(targetGO, [targetGO] {
    if (auto* item = targetGO->GetComponent<::DragItem>()) {
      item->BackHome();
      item->PlayNext();
    }
  });
}

void DragItemGuide::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemGuide>("DragItemGuide")
      .Field("isActive", &DragItemGuide::isActive)
      .Field("finEvent", &DragItemGuide::finEvent)
      .Method("Play", &DragItemGuide::Play)
      .Method("Finish", &DragItemGuide::Finish);
}

void DragItemRangeArea::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemRangeArea>("DragItemRangeArea")
      .Field("leftTop", &DragItemRangeArea::leftTop)
      .Field("rightBottom", &DragItemRangeArea::rightBottom)
      .Method("Play", &DragItemRangeArea::Play);
}

void DragItemRub::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemRub>("DragItemRub")
      .Field("displayTran", &DragItemRub::displayTran)
      .Method("AnimPlay", &DragItemRub::AnimPlay);
}

void DragItemSound::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemSound>("DragItemSound")
      .Field("soundName", &DragItemSound::soundName)
      .Field("intervalTime", &DragItemSound::intervalTime)
      .Method("SoundPlay", &DragItemSound::SoundPlay)
      .Method("SoundStop", &DragItemSound::SoundStop);
}

void DragItemToTarget::Register() {
  TypeRegistry::Get()
      .ComponentType<DragItemToTarget>("DragItemToTarget")
      .Field("DragItemGO", &DragItemToTarget::DragItemGO)
      .Field("TargetGO", &DragItemToTarget::TargetGO)
      .Field("TargetGOs", &DragItemToTarget::TargetGOs)
      .Field("particlePrefab", &DragItemToTarget::particlePrefab);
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

void DragToTrigger::Register() {
  // The cast picks the TriggerCheck that takes no arguments, since a bare name would not tell the
  // overloads apart.
  TypeRegistry::Get()
      .ComponentType<DragToTrigger>("DragToTrigger")
      .Field("Point", &DragToTrigger::Point)
      .Field("isDraging", &DragToTrigger::isDraging)
      .Field("castLayerMask", &DragToTrigger::castLayerMask)
      .Method("TriggerCheck", static_cast<void (DragToTrigger::*)()>(&DragToTrigger::TriggerCheck));
}

void DragWithFloatValue::Register() {
  TypeRegistry::Get()
      .ComponentType<DragWithFloatValue>("DragWithFloatValue")
      .Field("UI", &DragWithFloatValue::UI)
      .Field("targetItem", &DragWithFloatValue::targetItem)
      .Field("isToDisplay", &DragWithFloatValue::isToDisplay)
      .Field("changeDisplayWhenStart", &DragWithFloatValue::changeDisplayWhenStart)
      .Field("finMsg", &DragWithFloatValue::finMsg)
      .Field("finEvent", &DragWithFloatValue::finEvent)
      .Field("finMsgDelayTime", &DragWithFloatValue::finMsgDelayTime)
      .Field("valueChangeEvent", &DragWithFloatValue::valueChangeEvent)
      .Field("triggerActivation", &DragWithFloatValue::triggerActivation)
      .Method("FloatValueAdd", &DragWithFloatValue::FloatValueAdd)
      .Method("Finish", &DragWithFloatValue::Finish);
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

// Boom is not entered as a method; the pointer listeners from OnFirstFrame call it.
void ClickBoom::Register() {
  TypeRegistry::Get()
      .ComponentType<ClickBoom>("ClickBoom")
      .Field("effectPrefab", &ClickBoom::effectPrefab)
      .Field("soundName", &ClickBoom::soundName)
      .Field("finMessage", &ClickBoom::finMessage);
}

void Mark::Register() { TypeRegistry::Get().ComponentType<Mark>("Mark"); }

void PickUpItemAnimBase::Register() {
  TypeRegistry::Get()
      .ComponentType<PickUpItemAnimBase>("PickUpItemAnimBase")
      .Method("PickUp", &PickUpItemAnimBase::PickUp)
      .Method("PickDown", &PickUpItemAnimBase::PickDown)
      .Method("Play", &PickUpItemAnimBase::Play);
}

void AnimTest::Register() {
  TypeRegistry::Get()
      .ComponentType<AnimTest>("AnimTest")
      .Field("target", &AnimTest::target)
      .Field("pos1", &AnimTest::pos1)
      .Method("AnimPlay", &AnimTest::AnimPlay);
}
