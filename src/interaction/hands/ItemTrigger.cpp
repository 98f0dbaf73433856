/*
 * Runs a touch-by-touch step: a touched target makes the hand act, then plays its own animation
 * and gives up its collider and trigger area. Control circles through currentStep, where 1 waits
 * for a touch, 2 waits out animTime and 3 settles the target and leads back to 1; goods carries
 * the touched target from InTrigger to ToStep3. Cancel drops an action that is still waiting and
 * moves on. The two hand classes further down show or hide what a hand carries, one by fading a
 * picture and the other by swapping two.
 */
#include "src/interaction/hands/ItemTrigger.h"

#include "engine/physics2d/BoxCollider.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/triggers/TriggerActivation.h"

void ItemTrigger::ToStep1() {
  HandHints::ArrowAt(this, HandHints::Nearest(This()->GetTransform(), myTriggerCheck.targetTriggers));
  MyMessage::SendMessageOneTime(Hand.Get(), "AnimStop", "", nullptr);
  currentStep = 1;
  // Settled targets lost their TriggerActivation in ToStep3, so arrows go to the remaining ones.
  for (auto& ref : goodsList)
    if (SceneObject* o = ref.Get(); o && o->GetComponent<TriggerActivation>()) HandHints::ArrowAt(this, o->GetTransform());
}

void ItemTrigger::InTrigger(Vec3, SceneObject* touched) {
  // One touch at a time: steps 2 and 3 refuse new touches, and so does isAction until ActionEnd
  // has run.
  if (currentStep > 1 || isAction || !IsAlive(touched)) return;
  HandHints::End(this);
  goods.Reset(touched->GetTransform());
  HandAnimPlay(touched->GetTransform(), true);
  isAction = true;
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
  // The offset is in UI units and is scaled to world units before it is added. Without a touched
  // target the hand stays where it is and the message below carries null.
  if (autoCloseToTrigger && touched)
    if (SceneObject* hand = Hand.Get())
      hand->GetTransform()->SetPosition(touched->Position() + triggerPosOffset * CoordinateConversion::UIDistance2World);
  MyMessage::SendMessageOneTime(Hand.Get(), "AnimPlay", "", sendTrigger2Hand && touched ? touched->GetObject() : nullptr);
}

void ItemTrigger::ToStep3() {
  currentStep = 3;
  // The target may have been destroyed during the wait; the check message and the return to step 1
  // still follow.
  if (Transform* target = goods.Get()) {
    SceneObject* o = target->GetObject();
    MyMessage::SendMessageOneTime(o, "AnimPlay", "", nullptr);
    // Removed at once, because the check message below may lead to a count of goods by their
    // BoxCollider, as in ItemDrag2Trigger::FinishCheck.
    if (auto* box = o->GetComponent<BoxCollider>()) DestroyNow(box);
    if (auto* area = o->GetComponent<TriggerActivation>()) DestroyNow(area);
  }
  goods.Reset();
  finishCheckMsg.SendMessage();
  CallLater("ToStep1", 0);
}

void ItemTrigger::Cancel() {
  // A lift during the action leaves that target untouched.
  if (HasPendingCall("ToStep3")) {
    // ActionEnd stays scheduled, so isAction still clears after a cancelled action.
    CancelCalls("ToStep3");
    goods.Reset();
  }
  for (auto& ref : goodsList)
    if (SceneObject* o = ref.Get(); o && o->GetComponent<TriggerActivation>()) HandHints::End(this);
  NextStep();
}

void ItemCarryHand::OnFirstFrame() {
  if (Transform* t = DisplayGoods.Get()) MyUGUI::FadeImmediate(t, 0);
}

void ItemCarryHand::ShowItem() {
  if (Transform* t = DisplayGoods.Get()) MyUGUI::Fade(t, 1.0f, 0.5f);
}

void ItemCarryHand::HideItem() {
  if (Transform* t = DisplayGoods.Get()) MyUGUI::Fade(t, 0.0f, 0.5f);
}

// Neither picture fades, and DisplayGoods plays no part in this hand.
void ItemCarryHand2::ShowItem() {
  MyUGUI::FadeImmediate(touchDisplay.Get(), 1);
  MyUGUI::FadeImmediate(cancelDisplay.Get(), 0);
}

void ItemCarryHand2::HideItem() {
  MyUGUI::FadeImmediate(touchDisplay.Get(), 0);
  MyUGUI::FadeImmediate(cancelDisplay.Get(), 1);
}

void ItemTrigger::Register() {
  using C = ItemTrigger;
  // The strings ActionEnd, ToStep1 and ToStep3 are also the ones given to CallLater, so rename
  // both together.
  TypeRegistry::Get()
      .ComponentType<C, UIInteractiveItem>("ItemTrigger")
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
}

void ItemCarryHand::Register() {
  using C = ItemCarryHand;
  TypeRegistry::Get()
      .ComponentType<C>("ItemCarryHand")
      .Field("DisplayGoods", &C::DisplayGoods)
      .Method("ShowItem", &C::ShowItem)
      .Method("HideItem", &C::HideItem);
}

void ItemCarryHand2::Register() {
  using C = ItemCarryHand2;
  TypeRegistry::Get()
      .ComponentType<C, ItemCarryHand>("ItemCarryHand2")
      .Field("touchDisplay", &C::touchDisplay)
      .Field("cancelDisplay", &C::cancelDisplay);
}
