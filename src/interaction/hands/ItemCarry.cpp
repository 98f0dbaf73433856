/*
 * Implements two hands that pick something up and deliver it, both driven by currentStep: stage 1
 * tests the sources and stage 2 the destination. The first hand parents a real object to itself
 * and passes it to an inventory; the second moves units between ItemInventory components and shows
 * the carried one through messages. Trigger listeners advance the stage, and isAction holds the
 * hand still for a moment after a pick-up. Cancel gives back what is still carried, so goods and
 * their origin must be recorded at pick-up.
 */
#include "src/interaction/hands/ItemCarry.h"

#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/UIScaleAnim.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/guides/Guide.h"
#include "src/interaction/inventories/ItemEntersInventory.h"
#include "src/interaction/inventories/ItemInventory.h"

void ItemCarry::Init() {
  // The base wires the stage 1 check and makes sure HandContent is set, which InTrigger needs as
  // the new parent of the goods.
  HandStep::Init();
  myTriggerCheck2.InitWithGO(GetObject());
  myTriggerCheck2.InTriggerEvent.AddListener([this](Vec3 p, SceneObject* o) { InTrigger2(p, o); }, this);
  goodsList.clear();
  for (auto& ref : myTriggerCheck.targetTriggers) {
    SceneObject* g = ref.Get();
    if (!g) continue;
    auto* pulse = g->GetOrAddComponent<UIScaleAnim>();
    pulse->scaleMin = {0.8f, 0.8f, 1};
    pulse->scaleMax = {1.2f, 1.2f, 1};
    // The pulse waits for GoodsAnimPlay, which walks the list filled here and so reaches just the
    // targets alive at this point.
    pulse->autoStart = false;
    goodsList.emplace_back(g);
  }
  if (SceneObject* inv = InventoryGO.Get()) {
    // Read once; the guide in ToStep2 points at this stored place even if the inventory has moved
    // since.
    InventoryDisplayPos = inv->GetTransform()->Position();
    inv->GetOrAddComponent<UIScaleAnim>()->autoStart = false;
  }
}

void ItemCarry::CheckTouches() {
  // Stage 3 tests nothing, so no touch counts during the pause before ToStep1.
  if (currentStep <= 1)
    myTriggerCheck.Check();
  else if (currentStep == 2)
    myTriggerCheck2.Check();
}

void ItemCarry::HandAnimPlay(bool value) {
  MyMessage::SendMessageOneTime(Hand.Get(), value ? "AnimPlay" : "AnimStop", "", nullptr);
}

void ItemCarry::GoodsAnimPlay(bool value) {
  for (auto& ref : goodsList)
    if (SceneObject* g = ref.Get())
      if (auto* pulse = g->GetComponent<UIScaleAnim>()) value ? pulse->Play() : pulse->Stop();
}

void ItemCarry::InvAnimPlay(bool value) {
  SceneObject* inv = InventoryGO.Get();
  if (!inv) return;
  if (auto* pulse = inv->GetComponent<UIScaleAnim>()) value ? pulse->Play() : pulse->Stop();
}

void ItemCarry::InvShow(bool value) {
  SceneObject* inv = InventoryGO.Get();
  if (!inv) return;
  auto* view = inv->GetOrAddComponent<ViewItemDisplay>();
  value ? view->Show() : view->Hide();
}

void ItemCarry::ToStep1() {
  // Delivered goods had their entry cleared in InTrigger2, so the arrow passes them over.
  HandHints::ArrowAt(this, HandHints::Nearest(This()->GetTransform(), myTriggerCheck.targetTriggers));
  HandAnimPlay(false);
  currentStep = 1;
  GoodsAnimPlay(true);
}

void ItemCarry::InTrigger(Vec3, SceneObject* touched) {
  // One check may report several targets. The first moves the stage to 2, and this test turns the
  // others away, so the hand holds one object at a time.
  if (currentStep > 1 || !IsAlive(touched)) return;
  Transform* t = touched->GetTransform();
  goods.Reset(t);
  // Parent and local position have to be read before SetParent below changes them; Cancel uses
  // both to put the object back.
  goodsParentOld.Reset(t->Parent());
  goodsPositionOld = t->LocalPosition();
  t->SetParent(HandContent.Get(), true);
  t->SetLocalPosition({0, 0, 0});
  MyMessage::SendMessageOneTime(touched, "PickUp", "", nullptr);
  ToStep2();
}

void ItemCarry::ToStep2() {
  HandHints::End(this);
  MyPlaySound::Play("doudou");
  HandAnimPlay(true);
  isAction = true;
  // The hand stays put for HandAnimTime while its animation plays, and stage 2 touches are tested
  // after that.
  CallLater("ActionEnd", HandAnimTime);
  currentStep = 2;
  GoodsAnimPlay(false);
  // With an inventory the goods stay in the hand until it is touched. Without one there is nowhere
  // to deliver: the goods are destroyed here and stage 3 follows once the animation time is over.
  if (InventoryGO) {
    InvAnimPlay(true);
    InvShow(true);
    if (Guide* g = HandHints::LiveGuide(this)) g->CreateAt(GetTransform()->Position(), InventoryDisplayPos);
    return;
  }
  if (Transform* g = goods.Get()) Destroy(g->GetObject());
  goods.Reset();
  MySuperInvoke::Run(this, HandAnimTime, [this] { ToStep3(); });
}

void ItemCarry::InTrigger2(Vec3, SceneObject*) {
  if (currentStep != 2) return;
  if (Transform* g = goods.Get()) {
    SceneObject* inv = InventoryGO.Get();
    auto* enters = inv ? inv->GetComponent<ItemEntersInventory>() : nullptr;
    if (enters)
      enters->Enter(g);
    else
      Log::Error("ItemCarry: " + Name() + " has no ItemEntersInventory on its inventory to take the goods");
    // Clears the delivered object from the pick-up targets, so that neither the arrow nor the next
    // stage 1 check offers it again.
    for (auto& ref : myTriggerCheck.targetTriggers)
      if (ref.Get() == g->GetObject()) ref.Reset();
    goods.Reset();
  }
  ToStep3();
}

void ItemCarry::ToStep3() {
  currentStep = 3;
  InvAnimPlay(true);
  // The next round starts half a second later, by which time the stage must leave 3 for touches to
  // count again.
  CallLater("ToStep1", 0.5f);
}

void ItemCarry::Cancel() {
  if (Transform* g = goods.Get()) {
    // The old parent comes first because goodsPositionOld is local to it; under the hand the same
    // numbers would mean another place.
    g->SetParent(goodsParentOld.Get(), true);
    Tweens::LocalMove(g, goodsPositionOld, 0.5f);
    MyMessage::SendMessageOneTime(g->GetObject(), "PickDown", "", nullptr);
    MyPlaySound::Play("doudou");
    goods.Reset();
  }
  InvShow(false);
  GoodsAnimPlay(false);
  NextStep();
}

void ItemCarry2::OnFirstFrame() {
  Init();
  // A press on the hand itself begins a round, and StartNewRound then takes the finger that made
  // it.
  if (SceneObject* hand = Hand.Get())
    hand->GetOrAddComponent<PointerDown>()->trigger.AddListener([this] { StartNewRound(); }, this);
}

void ItemCarry2::Init() {
  StartingPoint.InitWithGO(GetObject());
  EndPoint.InitWithGO(GetObject());
  StartingPoint.InTriggerEvent.AddListener([this](Vec3 p, SceneObject* o) { InTrigger(p, o); }, this);
  EndPoint.InTriggerEvent.AddListener([this](Vec3 p, SceneObject* o) { InTrigger2(p, o); }, this);
}

void ItemCarry2::StartNewRound() {
  finger_.Take();
  isActive = true;
  // Clears a pause that an earlier pick-up may have left, since OnFrame would otherwise ignore the
  // new finger.
  isAction = false;
  GuideFullInv();
  HandAnimPlay(false);
  currentStep = 1;
}

void ItemCarry2::ToStep1() {
  GuideFullInv();
  HandAnimPlay(false);
  currentStep = 1;
}

void ItemCarry2::HandAnimPlay(bool value) {
  MyMessage::SendMessageOneTime(Hand.Get(), value ? "AnimPlay" : "AnimStop", "", nullptr);
}

namespace {

// The targets of a check whose inventory passes the test, nearest the hand first.
Transform* NearestInventory(Transform* from, const MyTriggerCheck& check, bool wantUnits) {
  // wantUnits true keeps the inventories that have something to take, false those with room for
  // more. When none fits, the list is empty, Nearest gives null and no arrow is placed.
  std::vector<Ref<SceneObject>> fit;
  for (auto& ref : check.targetTriggers)
    if (SceneObject* t = ref.Get())
      if (auto* inv = t->GetComponent<ItemInventory>(); inv && (wantUnits ? inv->HaveItem() : inv->HaveSpace()))
        fit.emplace_back(t);
  return HandHints::Nearest(from, fit);
}

}  // namespace

void ItemCarry2::GuideFullInv() {
  // Without a separate hand object, distances are measured from this component's own object.
  Transform* hand = Hand ? Hand->GetTransform() : GetTransform();
  HandHints::ArrowAt(this, NearestInventory(hand, StartingPoint, true));
}

void ItemCarry2::GuideEmptyInv() {
  Transform* hand = Hand ? Hand->GetTransform() : GetTransform();
  HandHints::ArrowAt(this, NearestInventory(hand, EndPoint, false));
}

void ItemCarry2::OnFrame() {
  if (!isActive || isAction) return;
  SceneObject* hand = Hand.Get();
  if (finger_.Held()) {
    if (hand) {
      Vec3 p = finger_.World();
      // The depth is fixed at 0 in world space; just x and y come from the finger.
      hand->GetTransform()->SetPosition({p.x, p.y, 0});
    }
  } else {
    if (followStartType == FollowStartType::ClickStart) {
      isActive = false;
      if (resetPosWhenCancel && hand) hand->GetTransform()->SetLocalPosition({0, 0, 0});
    }
    Cancel();
  }
  if (currentStep <= 1)
    StartingPoint.Check();
  else if (currentStep == 2)
    EndPoint.Check();
}

void ItemCarry2::ToStep2() {
  HandHints::End(this);
  MyPlaySound::Play(pickUpSound);
  HandAnimPlay(true);
  // Following and touch tests rest for 0.2 s, so the destination can't be touched in the same
  // moment as the source.
  isAction = true;
  CallLater("ActionEnd", 0.2f);
  currentStep = 2;
  GuideEmptyInv();
}

void ItemCarry2::InTrigger(Vec3, SceneObject* touched) {
  if (currentStep > 1) return;
  // The stage advances before the stock is looked at, so touching an empty inventory also leads to
  // stage 2, with isHaveGoods still false.
  ToStep2();
  auto* inv = IsAlive(touched) ? touched->GetComponent<ItemInventory>() : nullptr;
  if (!inv || !inv->HaveItem()) return;
  // Each unit taken here is put back by one AddItem: at the destination in InTrigger2, or into
  // fromInv by Cancel if that inventory still exists.
  inv->RemoveItem();
  fromInv.Reset(inv);
  isHaveGoods = true;
  MyMessage::SendMessageOneTime(Hand.Get(), "ShowItem", "", nullptr);
}

void ItemCarry2::InTrigger2(Vec3, SceneObject* touched) {
  if (currentStep != 2) return;
  auto* inv = IsAlive(touched) ? touched->GetComponent<ItemInventory>() : nullptr;
  // A full inventory leaves the stage at 2 and the unit in the hand, so another destination can
  // still take it.
  if (!inv || !inv->HaveSpace()) return;
  // Only a unit in the hand is delivered: an empty hand changes no stock.
  if (isHaveGoods) inv->AddItem();
  fromInv.Reset();
  isHaveGoods = false;
  MyMessage::SendMessageOneTime(Hand.Get(), "HideItem", "", nullptr);
  ToStep3();
}

void ItemCarry2::ToStep3() {
  MyPlaySound::Play(pickDownSound);
  currentStep = 3;
  GuideFullInv();
  HandAnimPlay(false);
  // Stage 3 lasts just for the calls above; the hand can pick up again on the next frame, without
  // the delay ItemCarry has.
  currentStep = 1;
}

void ItemCarry2::Cancel() {
  // The flag is cleared along with the return, so a second Cancel adds nothing. HideItem is sent
  // either way.
  if (isHaveGoods) {
    if (ItemInventory* inv = fromInv.Get()) inv->AddItem();
    isHaveGoods = false;
    fromInv.Reset();
  }
  MyMessage::SendMessageOneTime(Hand.Get(), "HideItem", "", nullptr);
}

void ItemCarry::Register() {
  using C = ItemCarry;
  // UIInteractiveItem is named as the base, so the members that come from HandStep are listed here
  // as well.
  TypeRegistry::Get()
      .ComponentType<C, UIInteractiveItem>("ItemCarry")
      .Field("isActive", &C::isActive)
      .Field("isAction", &C::isAction)
      .Field("followStartType", &C::followStartType)
      .Field("myTriggerCheck", &C::myTriggerCheck)
      .Field("myTriggerCheck2", &C::myTriggerCheck2)
      .Field("currentStep", &C::currentStep)
      .Field("goodsList", &C::goodsList)
      .Field("Hand", &C::Hand)
      .Field("HandContent", &C::HandContent)
      .Field("HandAnimTime", &C::HandAnimTime)
      .Field("InventoryGO", &C::InventoryGO)
      .Field("InventoryDisplayPos", &C::InventoryDisplayPos)
      .Method("StartNewRound", &C::StartNewRound)
      .Method("ActionStart", &C::ActionStart)
      .Method("ActionEnd", &C::ActionEnd)
      .Method("Cancel", &C::Cancel)
      .Method("ToStep1", &C::ToStep1)
      .Method("ToStep2", &C::ToStep2)
      .Method("ToStep3", &C::ToStep3);
}

void ItemCarry2::Register() {
  using D = ItemCarry2;
  // ToStep2 reaches ActionEnd by its name as a string; renaming it in one place alone would leave
  // the hand paused.
  TypeRegistry::Get()
      .ComponentType<D>("ItemCarry2")
      .Field("isActive", &D::isActive)
      .Field("isAction", &D::isAction)
      .Field("followStartType", &D::followStartType)
      .Field("StartingPoint", &D::StartingPoint)
      .Field("EndPoint", &D::EndPoint)
      .Field("currentStep", &D::currentStep)
      .Field("Hand", &D::Hand)
      .Field("pickUpSound", &D::pickUpSound)
      .Field("pickDownSound", &D::pickDownSound)
      .Field("resetPosWhenCancel", &D::resetPosWhenCancel)
      .Method("StartNewRound", &D::StartNewRound)
      .Method("ActionStart", &D::ActionStart)
      .Method("ActionEnd", &D::ActionEnd)
      .Method("Cancel", &D::Cancel)
      .Method("ToStep1", &D::ToStep1);
}
