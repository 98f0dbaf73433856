/*
 * Runs the step in which a hand follows the finger and touches targets, and holds the hints and
 * hand pictures that go with it. OnFrame moves the hand and runs the trigger check, whose event
 * leads to InTrigger. That starts the hand's action and schedules ToStep3, which uses up the
 * target, sends the check message and returns to ToStep1. currentStep and isAction together keep a
 * second touch out until the round is over.
 */
#include "src/interaction/ItemTrigger.h"

#include <limits>
#include <unordered_set>

#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/Guide.h"
#include "src/interaction/OnScreen.h"
#include "src/interaction/PointerWorld.h"
#include "src/interaction/TriggerActivation.h"

namespace HandHints {

Guide* LiveGuide(const Component* asker) {
  Guide* guide = Guide::Instance();
  // Keyed by instance id, so a hint asked for repeatedly by one component logs a single line.
  static std::unordered_set<uint64_t> told;  // main thread only: one line per asking component
  if (!guide && asker && told.insert(asker->InstanceId()).second)
    Log::Warning("HandHints: no guide in the scene for the hints of " + asker->Name());
  return guide;
}

// Targets that are gone or have no collider are skipped. With equal distances the earlier one in
// the list wins, and null comes back when none qualifies, which ArrowAt accepts. Without a start
// object, distances count from the world origin.
Transform* Nearest(Transform* from, const std::vector<Ref<SceneObject>>& targets) {
  Transform* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  Vec3 p = from ? from->Position() : Vec3{};
  for (auto& ref : targets) {
    SceneObject* t = ref.Get();
    if (!t || !t->GetComponent<Collider2D>()) continue;
    float d = Vec3::Distance(p, t->GetTransform()->Position());
    if (d < bestD) {
      bestD = d;
      best = t->GetTransform();
    }
  }
  return best;
}

void ArrowAt(const Component* asker, Transform* target) {
  if (!target) return;
  if (Guide* g = LiveGuide(asker)) g->CreateArrowAt(target->Position());
}

void End(const Component* asker) {
  if (Guide* g = LiveGuide(asker)) g->End();
}

bool FingerDown() { return Input::GetMouseButton(0) || Input::TouchCount() > 0; }

}  // namespace HandHints

void ItemTrigger::Init() {
  myTriggerCheck.InitWithGO(GetObject());
  myTriggerCheck.InTriggerEvent.AddListener([this](Vec3 p, SceneObject* o) { InTrigger(p, o); }, this);
  if (!HandContent) HandContent.Reset(This()->GetTransform());
}

void ItemTrigger::SetEnable(bool value) {
  // A hand that stops following, by a lift of the finger or by the sequence moving on while the
  // finger is down, stays where it is, wholly on the screen.
  if (!value && isActive) KeepWhollyOnScreen(This()->GetTransform());
  UIInteractiveItem::SetEnable(value);
  if (value) {
    ToStep1();
    goods.Reset();
    isAction = false;
  }
  isActive = value;
}

void ItemTrigger::StartNewRound() {
  ToStep1();
  goods.Reset();
}

// While isAction is set, the hand neither follows nor checks, and a lift of the finger is noticed
// after the action ends.
void ItemTrigger::OnFrame() {
  if (!isActive || isAction) return;
  if (HandHints::FingerDown()) {
    This()->GetTransform()->SetPosition(PointerWorld());
  } else {
    // Clearing isActive first makes SetEnable(false) skip KeepWhollyOnScreen, so a hand started by
    // a click goes back to its parent's origin instead of staying where it was let go.
    if (followStartType == FollowStartType::ClickStart) {
      isActive = false;
      This()->GetTransform()->SetLocalPosition({0, 0, 0});
    }
    Cancel();
    SetEnable(false);
    return;
  }
  // Steps 2 and 3 belong to a touch in progress, so no new one is looked for.
  if (currentStep <= 1) myTriggerCheck.Check();
}

// Opens a round: the arrow goes to the nearest target still available, the hand's animation stops
// and touches are accepted again.
void ItemTrigger::ToStep1() {
  HandHints::ArrowAt(this, HandHints::Nearest(This()->GetTransform(), myTriggerCheck.targetTriggers));
  MyMessage::SendMessageOneTime(Hand.Get(), "AnimStop", "", nullptr);
  currentStep = 1;
  for (auto& ref : goodsList)
    if (SceneObject* o = ref.Get(); o && o->GetComponent<TriggerActivation>()) HandHints::ArrowAt(this, o->GetTransform());
}

// Touches reported during a running round are dropped, so one target is handled at a time.
void ItemTrigger::InTrigger(Vec3, SceneObject* touched) {
  if (currentStep > 1 || isAction || !IsAlive(touched)) return;
  HandHints::End(this);
  goods.Reset(touched->GetTransform());
  HandAnimPlay(touched->GetTransform(), true);
  isAction = true;
  // ActionEnd and ToStep3 are due after the same animTime, 0.2 s by default. Even with isAction
  // cleared, a currentStep of 2 still blocks new touches.
  CallLater("ActionEnd", animTime);
  currentStep = 2;
  for (auto& ref : goodsList)
    if (SceneObject* o = ref.Get(); o && o->GetComponent<TriggerActivation>()) HandHints::End(this);
  CallLater("ToStep3", animTime);
}

void ItemTrigger::HandAnimPlay(Transform* touched, bool value) {
  if (!value) {
    MyMessage::SendMessageOneTime(Hand.Get(), "AnimStop", "", nullptr);
    return;
  }
  // The offset is given in canvas units and converted to world units before it is added to the
  // target's position.
  if (autoCloseToTrigger && touched)
    if (SceneObject* hand = Hand.Get())
      hand->GetTransform()->SetPosition(touched->Position() + triggerPosOffset * CoordinateConversion::UIDistance2World);
  MyMessage::SendMessageOneTime(Hand.Get(), "AnimPlay", "", sendTrigger2Hand && touched ? touched->GetObject() : nullptr);
}

// Uses up the touched target. If it was destroyed in the meantime, the check message is still sent
// and the next round still starts.
void ItemTrigger::ToStep3() {
  currentStep = 3;
  if (Transform* target = goods.Get()) {
    SceneObject* o = target->GetObject();
    MyMessage::SendMessageOneTime(o, "AnimPlay", "", nullptr);
    // The collider and area must be gone before finishCheckMsg, because the FinishCheck methods
    // count what remains. The missing collider also keeps the target out of later counts in
    // ItemDrag2Trigger.
    if (auto* box = o->GetComponent<BoxCollider>()) DestroyNow(box);
    if (auto* area = o->GetComponent<TriggerActivation>()) DestroyNow(area);
  }
  goods.Reset();
  finishCheckMsg.SendMessage();
  // currentStep stays 3 until ToStep1 runs, so no touch gets in between.
  CallLater("ToStep1", 0);
}

void ItemTrigger::Cancel() {
  // A lift during the action leaves that target untouched.
  if (HasPendingCall("ToStep3")) {
    CancelCalls("ToStep3");
    goods.Reset();
  }
  for (auto& ref : goodsList)
    if (SceneObject* o = ref.Get(); o && o->GetComponent<TriggerActivation>()) HandHints::End(this);
  NextStep();
}

// The hand starts empty, with its picture hidden at once; later changes fade over 0.5 s.
void ItemCarryHand::OnFirstFrame() {
  if (Transform* t = DisplayGoods.Get()) MyUGUI::FadeImmediate(t, 0);
}

void ItemCarryHand::ShowItem() {
  if (Transform* t = DisplayGoods.Get()) MyUGUI::Fade(t, 1.0f, 0.5f);
}

void ItemCarryHand::HideItem() {
  if (Transform* t = DisplayGoods.Get()) MyUGUI::Fade(t, 0.0f, 0.5f);
}

// The two pictures are set to opposite alphas, so one of them shows at a time.
void ItemCarryHand2::ShowItem() {
  MyUGUI::FadeImmediate(touchDisplay.Get(), 1);
  MyUGUI::FadeImmediate(cancelDisplay.Get(), 0);
}

void ItemCarryHand2::HideItem() {
  MyUGUI::FadeImmediate(touchDisplay.Get(), 0);
  MyUGUI::FadeImmediate(cancelDisplay.Get(), 1);
}

// Registers the step and both hands. The methods that CallLater names, ActionEnd, ToStep1 and
// ToStep3, appear here under the same strings.
void ItemTrigger::Register() {
  auto& r = TypeRegistry::Get();
  using C = ItemTrigger;
  r.ComponentType<C, UIInteractiveItem>("ItemTrigger")
      .Field("isActive", &C::isActive)
      .Field("isAction", &C::isAction)
      .Field("followStartType", &C::followStartType)
      .Field("myTriggerCheck", &C::myTriggerCheck)
      .Field("currentStep", &C::currentStep)
      .Field("goodsList", &C::goodsList)
      .Field("Hand", &C::Hand)
      .Field("HandContent", &C::HandContent)
      .Field("animTime", &C::animTime)
      .Field("finishCheckMsg", &C::finishCheckMsg)
      .Field("sendTrigger2Hand", &C::sendTrigger2Hand)
      .Field("autoCloseToTrigger", &C::autoCloseToTrigger)
      .Field("triggerPosOffset", &C::triggerPosOffset)
      .Field("IsInOrderTrigger", &C::IsInOrderTrigger)
      .Method("StartNewRound", &C::StartNewRound)
      .Method("ActionStart", &C::ActionStart)
      .Method("ActionEnd", &C::ActionEnd)
      .Method("Cancel", &C::Cancel)
      .Method("ToStep1", &C::ToStep1)
      .Method("ToStep3", &C::ToStep3);
  r.ComponentType<ItemCarryHand>("ItemCarryHand")
      .Field("DisplayGoods", &ItemCarryHand::DisplayGoods)
      .Method("ShowItem", &ItemCarryHand::ShowItem)
      .Method("HideItem", &ItemCarryHand::HideItem);
  r.ComponentType<ItemCarryHand2, ItemCarryHand>("ItemCarryHand2")
      .Field("touchDisplay", &ItemCarryHand2::touchDisplay)
      .Field("cancelDisplay", &ItemCarryHand2::cancelDisplay);
}
