/*
 * Counts units into containers, plays goods into an inventory's entrance and decides when a drag
 * task is complete. An arrival ends in finishEvent, which ItemDrag2Inventory answers by looking
 * for goods that are left; a container at its capacity raises fullEvent, which
 * ItemDrag2InventoryType2 answers by looking for space in the end containers. The other two tasks
 * look at what remains when their FinishCheck is called. Completion moves sequencers on or plays a
 * sound, then sends a message. Listeners are attached in OnFirstFrame, so an event raised before
 * that goes unheard.
 */
#include "src/interaction/Inventories.h"

#include "src/interaction/ItemCarry.h"
#include "src/interaction/ItemTrigger.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/physics2d/BoxCollider.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/ItemCarry.h"
#include "src/interaction/ItemTrigger.h"
#include "src/interaction/TriggerActivation.h"
#include "src/interaction/UIInteractiveManager.h"

// A transform that is not alive and an object without a sequencer both give nullptr, so callers
// need a single test.
UIInteractiveManager* ManagerOn(Transform* t) {
  return IsAlive(t) ? t->GetObject()->GetComponent<UIInteractiveManager>() : nullptr;
}

void ItemInventory::OnFirstFrame() {
  // A null first entry replaces the whole list, later entries included, with this object's own
  // transform.
  if (displayArray.empty() || !displayArray.front()) displayArray = {Ref<Transform>(GetTransform())};
  for (auto& d : displayArray)
    if (d) d->GetObject()->GetOrAddComponent<CanvasGroup>();
  // Time 0 sets the alpha at once, so the starting count shows without a fade.
  UpdateDisplay(0);
}

// The share is not clamped: 12 units in a container for 10 give 1.2, which UpdateDisplay shows as
// full.
float ItemInventory::Fill() {
  // Guards the division below. The flag keeps the log to one line per component, since each
  // display update comes through here.
  if (itemCountMax <= 0) {
    if (!warnedCapacity_) Log::Warning("ItemInventory: " + Name() + " has no capacity (itemCountMax " + std::to_string(itemCountMax) + "), counted as full");
    warnedCapacity_ = true;
    return 1;
  }
  // Without the casts, 3 of 10 would divide as integers and give 0 instead of 0.3.
  return static_cast<float>(itemCount) / static_cast<float>(itemCountMax);
}

// A container without capacity has no space, in line with Fill counting it as full.
bool ItemInventory::HaveSpace() { return itemCountMax > 0 && itemCount < itemCountMax; }

// Each of the n pictures stands for an equal slice of the fill. With 2 pictures and 3 of 10 units,
// f is 0.3: the first covers 0 to 0.5 and gets (0.3 - 0) * 2 = 0.6, the second starts at 0.5 and
// gets 0.
void ItemInventory::UpdateDisplay(float time) {
  float f = Fill();
  const float n = static_cast<float>(displayArray.size());
  for (size_t i = 0; i < displayArray.size(); ++i) {
    Transform* d = displayArray[i].Get();
    if (!d) continue;
    float from = static_cast<float>(i) / n, to = static_cast<float>(i + 1) / n;
    // A full container has f = 1, which equals the end of the last slice, so the >= is what makes
    // the last picture fully opaque.
    float alpha = f < from ? 0 : f >= to ? 1 : (f - from) * n;
    auto* group = d->GetObject()->GetOrAddComponent<CanvasGroup>();
    // Stops a fade still running from an earlier change, so that two fades don't drive the same
    // alpha.
    Tweens::Kill(group, false);
    if (time > 0) {
      Tweens::Fade(group, alpha, time);
      // Particles are looked for on the first child alone, and just in timed updates; they are
      // played again at each one that leaves the picture visible.
      if (d->ChildCount() > 0) {
        SceneObject* first = d->GetChild(0)->GetObject();
        if (auto* ps = first->GetComponent<ParticleSystem>()) {
          first->SetActive(alpha > 0);
          if (alpha > 0) ps->Play();
        }
      }
    } else {
      group->SetAlpha(alpha);
    }
  }
}

void ItemInventory::AddItem() {
  ++itemCount;
  UpdateDisplay(0.5f);
  // Each addition at or past the capacity raises the event, not just the one that reaches it. The
  // count and display are already updated when listeners run.
  if (itemCount >= itemCountMax) fullEvent.Invoke();
}

void ItemInventory::RemoveItem() {
  --itemCount;
  UpdateDisplay(0.5f);
}

void ItemEntersInventory::OnFirstFrame() {
  if (!effectDisplayPos) effectDisplayPos.Reset(GetTransform());
}

// Starts the first of three stages: 0.1 s to the entrance, 0.1 s inward (AtEntrance), then a 0.3 s
// rest (Arrived) before finishEvent. A call during them cuts the earlier goods short but still
// reports them.
void ItemEntersInventory::Enter(Transform* item) {
  if (!IsAlive(item)) return;
  // Goods still on their way, or arrived but not yet gone, vanish now with their one report.
  if (Transform* previous = lastGoods.Get()) {
    // Cleared before the event, so a listener that calls Enter again doesn't find the same goods
    // and report them twice.
    lastGoods.Reset();
    DestroyNow(previous->GetObject());
    finishEvent.Invoke();
  }
  lastGoods.Reset(item);
  // Stopped without completing; otherwise the earlier goods would go on to their next stage.
  tweener1.Kill(false);
  tweener2.Kill(false);
  item->SetParent(GetTransform(), true);
  tweener1 = Tweens::LocalRotate(item, Vec3{}, 0.2f);
  // Two loops of 180 degrees at 0.1 s add up to a full turn in 0.2 s, the same time as the
  // rotation to zero above.
  Tweens::LocalRotate(item, Vec3{0, 0, 180}, 0.1f, RotateMode::Add).SetLoops(2, LoopType::Incremental);
  Vec3 entrance = Entranc ? Entranc->Position() : GetTransform()->Position();
  // The callbacks hold a Ref instead of the raw pointer, because the goods can be destroyed before
  // the tween ends; Get then gives null and the stage is skipped.
  Ref<Transform> goods(item);
  tweener2 = Tweens::Move(item, entrance, 0.1f).OnComplete(this, [this, goods] {
    if (Transform* g = goods.Get()) AtEntrance(g);
  });
}

// Second stage, run when the move to the entrance completes: sound, effect, then the move inside.
void ItemEntersInventory::AtEntrance(Transform* item) {
  if (!soundName.empty()) MyPlaySound::Play(soundName);
  if (SceneObject* prefab = effectPrafab.Get())
    if (SceneObject* fx = CreateCopy(prefab, effectDisplayPos.Get())) {
      // The copy sits under effectDisplayPos, so a zero local position puts it exactly there.
      fx->GetTransform()->SetLocalPosition(Vec3{});
      fx->SetActive(true);
    }
  item->SetParent(Inner ? Inner.Get() : GetTransform(), true);
  Ref<Transform> goods(item);
  // Reuses tweener2, so the one Kill in Enter stops whichever of the two moves is running.
  tweener2 = Tweens::LocalMove(item, Vec3{}, 0.1f).OnComplete(this, [this, goods] {
    if (Transform* g = goods.Get()) Arrived(g);
  });
}

// Last stage: the goods rest for 0.3 s, then are destroyed and reported.
void ItemEntersInventory::Arrived(Transform* item) {
  if (auto* display = GetObject()->GetOrAddComponent<ViewItemDisplay>()) display->Hide();
  Ref<Transform> goods(item);
  MySuperInvoke::Run(this, 0.3f, [this, goods] {
    Transform* g = goods.Get();
    // Goods already taken away by a later Enter were reported there.
    if (!g || lastGoods.Get() != g) return;
    // Released before the event, so an Enter called by a listener doesn't take these goods for
    // unreported ones.
    lastGoods.Reset();
    Destroy(g->GetObject());
    finishEvent.Invoke();
  });
}

void ItemDrag2Inventory::OnFirstFrame() {
  auto* enters = Inventory ? Inventory->GetObject()->GetComponent<ItemEntersInventory>() : nullptr;
  if (!enters) {
    Log::Warning("ItemDrag2Inventory: " + Name() + " has no Inventory with ItemEntersInventory, arrivals not heard");
    return;
  }
  // Kept so that FinishCheck can take the listener off the same component, even if the Inventory
  // field has changed since.
  bound_.Reset(enters);
  listener_ = enters->finishEvent.AddListener([this] { FinishCheck(); }, this);
}

namespace {
// The search can return an area on the parent itself, which is not goods and is left out.
// ItemTrigger::ToStep3 destroys the area of a touched target, so that target no longer counts. A
// parent that is gone counts as having nothing left.
bool AnyGoodsLeft(Transform* parent) {
  if (!IsAlive(parent)) return false;
  for (auto* area : parent->GetObject()->GetComponentsInChildren<TriggerActivation>())
    if (area->GetObject() != parent->GetObject()) return true;
  return false;
}

// The start button's sequencer is moved on in any state, the hand's just while it plays, so an
// idle hand isn't set going here.
void MoveSequencers(Transform* startBtn, Transform* hand) {
  if (auto* m = ManagerOn(startBtn)) m->PlayNext();
  if (auto* m = ManagerOn(hand))
    if (m->isPlaying()) m->PlayNext();
}
}  // namespace

// Runs at each arrival and returns early while goods remain.
void ItemDrag2Inventory::FinishCheck() {
  if (AnyGoodsLeft(GoodsParent.Get())) return;
  MoveSequencers(StartBtn.Get(), Hand.Get());
  MyPlaySound::PlayDef(SoundName::Cheer);
  // Unbinds at completion, so later arrivals don't complete the task again. On a direct call
  // without a binding, bound_ is empty and this is skipped.
  if (ItemEntersInventory* enters = bound_.Get()) enters->finishEvent.RemoveListener(listener_);
  bound_.Reset();
  finMsg.SendMessage();
  finEvent.Invoke();
}

// The same test as for ItemDrag2Inventory, but with no arrivals to listen to: something has to
// call it, for example a check message after a touch.
void ItemDrag2Nothing::FinishCheck() {
  if (AnyGoodsLeft(GoodsParent.Get())) return;
  MoveSequencers(StartBtn.Get(), Hand.Get());
  MyPlaySound::PlayDef(SoundName::Cheer);
  finMsg.SendMessage();
}

// Goods that are gone or have lost their BoxCollider count as done: 3 of 4 give a completion of
// 0.75. ItemTrigger::ToStep3 destroys that collider before it sends its check message.
void ItemDrag2Trigger::FinishCheck() {
  int done = 0;
  for (auto& g : GoodsArray)
    if (!g || !g->GetComponent<BoxCollider>()) ++done;
  // No goods to touch: nothing is left to do.
  completion = GoodsArray.empty() ? 1.0f : static_cast<float>(done) / static_cast<float>(GoodsArray.size());
  // Raised at each check, also when the value hasn't changed.
  CompletionChangeEvent.Invoke(completion);
  ProgressBar* bar = nullptr;
  if (IsShowProgressBar) {
    bar = ProgressBar::Instance();
    if (bar) {
      bar->ShowWithZero();
      bar->UpdateValue(completion, 0.2f);
    } else if (!warnedNoBar_) {
      Log::Warning("ItemDrag2Trigger: no ProgressBar in the scene, bar skipped");
      warnedNoBar_ = true;
    }
  }
  // When done equals the number of goods, the division gives exactly 1, so the comparison needs no
  // tolerance.
  if (completion < 1) return;
  Finish();
  // Tested for life again because Finish sends a message and moves sequencers, which may take the
  // bar away.
  if (bar && IsAlive(bar)) bar->Hide(false);
}

// Can also be called on its own, without the progress count. Unlike MoveSequencers, it moves the
// hand's sequencer on without asking whether it is playing.
void ItemDrag2Trigger::Finish() {
  if (auto* m = ManagerOn(StartBtn.Get())) m->PlayNext();
  if (auto* m = ManagerOn(Hand.Get())) m->PlayNext();
  finMsg.SendMessage();
}

void ItemDrag2InventoryType2::OnFirstFrame() {
  // Entries that are empty or have no ItemInventory are passed over, here and in Finish.
  for (auto& t : EndInvs)
    if (t)
      if (auto* inv = t->GetObject()->GetComponent<ItemInventory>()) inv->fullEvent.AddListener([this] { Finish(); }, this);
}

void ItemDrag2InventoryType2::Play() {
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
}

// Can be run again: components and the check point are reused when present, while the carry
// settings are overwritten. The containers are prepared first, so they keep their ItemInventory
// even when there is no hand and the rest is skipped.
void ItemDrag2InventoryType2::EditorInit() {
  MyTriggerCheck from, to;
  for (auto& t : StartInvs)
    if (t) {
      t->GetObject()->GetOrAddComponent<ItemInventory>();
      from.targetTriggers.emplace_back(t->GetObject());
    }
  for (auto& t : EndInvs)
    if (t) {
      t->GetObject()->GetOrAddComponent<ItemInventory>();
      to.targetTriggers.emplace_back(t->GetObject());
    }
  Transform* hand = Hand.Get();
  if (!hand) {
    Log::Error("ItemDrag2InventoryType2: " + Name() + " has no hand to set up");
    return;
  }
  // Both ends are tested from this one point on the hand, for picking up and for putting down.
  Transform* point = hand->Find("CheckPoint");
  if (!point) point = SceneObject::Create("CheckPoint", hand, true)->GetTransform();
  from.checkPoint.Reset(point);
  to.checkPoint.Reset(point);
  hand->GetObject()->GetOrAddComponent<ItemCarryHand>();
  auto* carry = hand->GetObject()->GetOrAddComponent<ItemCarry2>();
  carry->followStartType = FollowStartType::ClickStart;
  carry->StartingPoint = from;
  carry->EndPoint = to;
  carry->Hand.Reset(hand->GetObject());
}

// The first container with space ends the check: with 10 of 10 and 4 of 10 the second one returns.
// One without capacity has no space and so doesn't hold completion back.
void ItemDrag2InventoryType2::Finish() {
  for (auto& t : EndInvs) {
    auto* inv = t ? t->GetObject()->GetComponent<ItemInventory>() : nullptr;
    if (inv && inv->HaveSpace()) return;
  }
  MyPlaySound::PlayDef(SoundName::SmallSuccess);
  finishMessage.SendMessage();
  finEvent.Invoke();
}

// The strings are separate from the C++ names: renaming a member leaves its registered name as it
// was.
void ItemInventory::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemInventory>("ItemInventory")
      .Field("itemCount", &ItemInventory::itemCount)
      .Field("itemCountMax", &ItemInventory::itemCountMax)
      .Field("displayArray", &ItemInventory::displayArray)
      .Field("fullEvent", &ItemInventory::fullEvent)
      .Method("AddItem", &ItemInventory::AddItem)
      .Method("RemoveItem", &ItemInventory::RemoveItem)
      .Method("UpdateDisplay", &ItemInventory::UpdateDisplay)
      .Method("UpdateDisplayTest", &ItemInventory::UpdateDisplayTest);
}

// Spellings such as Entranc and effectPrafab are the registered names, so whatever looks them up
// must use them as they stand.
void ItemEntersInventory::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemEntersInventory>("ItemEntersInventory")
      .Field("Entranc", &ItemEntersInventory::Entranc)
      .Field("Inner", &ItemEntersInventory::Inner)
      .Field("lastGoods", &ItemEntersInventory::lastGoods)
      .Field("soundName", &ItemEntersInventory::soundName)
      .Field("finishEvent", &ItemEntersInventory::finishEvent)
      .Field("effectPrafab", &ItemEntersInventory::effectPrafab)
      .Field("effectDisplayPos", &ItemEntersInventory::effectDisplayPos)
      .Method("Enter", &ItemEntersInventory::Enter);
}

// The listener id and the bound component are left out, as OnFirstFrame sets them at run time.
void ItemDrag2Inventory::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDrag2Inventory>("ItemDrag2Inventory")
      .Field("StartBtn", &ItemDrag2Inventory::StartBtn)
      .Field("Hand", &ItemDrag2Inventory::Hand)
      .Field("HandContent", &ItemDrag2Inventory::HandContent)
      .Field("GoodsParent", &ItemDrag2Inventory::GoodsParent)
      .Field("Inventory", &ItemDrag2Inventory::Inventory)
      .Field("GoodsArray", &ItemDrag2Inventory::GoodsArray)
      .Field("EnterInvSound", &ItemDrag2Inventory::EnterInvSound)
      .Field("finMsg", &ItemDrag2Inventory::finMsg)
      .Field("finEvent", &ItemDrag2Inventory::finEvent)
      .Method("FinishCheck", &ItemDrag2Inventory::FinishCheck);
}

void ItemDrag2Nothing::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDrag2Nothing>("ItemDrag2Nothing")
      .Field("StartBtn", &ItemDrag2Nothing::StartBtn)
      .Field("Hand", &ItemDrag2Nothing::Hand)
      .Field("HandContent", &ItemDrag2Nothing::HandContent)
      .Field("GoodsParent", &ItemDrag2Nothing::GoodsParent)
      .Field("GoodsArray", &ItemDrag2Nothing::GoodsArray)
      .Field("EnterInvSound", &ItemDrag2Nothing::EnterInvSound)
      .Field("finMsg", &ItemDrag2Nothing::finMsg)
      .Method("FinishCheck", &ItemDrag2Nothing::FinishCheck);
}

// FinishCheck and Finish are both registered, so a caller by name can choose between the counted
// check and direct completion.
void ItemDrag2Trigger::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDrag2Trigger>("ItemDrag2Trigger")
      .Field("StartBtn", &ItemDrag2Trigger::StartBtn)
      .Field("Hand", &ItemDrag2Trigger::Hand)
      .Field("GoodsParent", &ItemDrag2Trigger::GoodsParent)
      .Field("handAnimTime", &ItemDrag2Trigger::handAnimTime)
      .Field("sendTrigger2Hand", &ItemDrag2Trigger::sendTrigger2Hand)
      .Field("triggerSound", &ItemDrag2Trigger::triggerSound)
      .Field("IsShowProgressBar", &ItemDrag2Trigger::IsShowProgressBar)
      .Field("finMsg", &ItemDrag2Trigger::finMsg)
      .Field("completion", &ItemDrag2Trigger::completion)
      .Field("CompletionChangeEvent", &ItemDrag2Trigger::CompletionChangeEvent)
      .Field("GoodsArray", &ItemDrag2Trigger::GoodsArray)
      .Method("FinishCheck", &ItemDrag2Trigger::FinishCheck)
      .Method("Finish", &ItemDrag2Trigger::Finish);
}

void ItemDrag2InventoryType2::Register() {
  TypeRegistry::Get()
      .ComponentType<ItemDrag2InventoryType2>("ItemDrag2InventoryType2")
      .Field("StartInvs", &ItemDrag2InventoryType2::StartInvs)
      .Field("EndInvs", &ItemDrag2InventoryType2::EndInvs)
      .Field("Hand", &ItemDrag2InventoryType2::Hand)
      .Field("finishMessage", &ItemDrag2InventoryType2::finishMessage)
      .Field("finEvent", &ItemDrag2InventoryType2::finEvent)
      .Method("Play", &ItemDrag2InventoryType2::Play)
      .Method("Finish", &ItemDrag2InventoryType2::Finish)
      .Method("EditorInit", &ItemDrag2InventoryType2::EditorInit);
}
