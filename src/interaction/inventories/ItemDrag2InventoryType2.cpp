/*
 * Finishes a step once no destination container has room left. Each container in EndInvs reports
 * through its fullEvent, and Finish then looks at all of them before it plays the sound and
 * reports. EditorInit prepares the scene for this: it equips the containers and wires an
 * ItemCarry2 hand to carry from StartInvs to EndInvs.
 */
#include "src/interaction/inventories/ItemDrag2InventoryType2.h"

#include "src/core/MyPlaySound.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/hands/ItemCarry.h"
#include "src/interaction/inventories/ItemInventory.h"
#include "src/interaction/hands/ItemTrigger.h"

void ItemDrag2InventoryType2::OnFirstFrame() {
  // A container must already have its ItemInventory by now; one added later is not listened to.
  for (auto& t : EndInvs)
    if (t)
      if (auto* inv = t->GetObject()->GetComponent<ItemInventory>()) inv->fullEvent.AddListener([this] { Finish(); }, this);
}

void ItemDrag2InventoryType2::Play() {
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
}

void ItemDrag2InventoryType2::EditorInit() {
  MyTriggerCheck from, to;
  for (auto& t : StartInvs)
    if (t) {
      // Existing components are kept, so running the set-up again does not reset counts or
      // capacities.
      t->GetObject()->GetOrAddComponent<ItemInventory>();
      from.targetTriggers.emplace_back(t->GetObject());
    }
  for (auto& t : EndInvs)
    if (t) {
      t->GetObject()->GetOrAddComponent<ItemInventory>();
      to.targetTriggers.emplace_back(t->GetObject());
    }
  Transform* hand = Hand.Get();
  // The containers are already equipped at this point; without a hand just the carrying part is
  // left undone.
  if (!hand) {
    Log::Error("ItemDrag2InventoryType2: " + Name() + " has no hand to set up");
    return;
  }
  Transform* point = hand->Find("CheckPoint");
  if (!point) point = SceneObject::Create("CheckPoint", hand, true)->GetTransform();
  // Both checks test from the same point on the hand, which is reused if an earlier set-up made
  // it.
  from.checkPoint.Reset(point);
  to.checkPoint.Reset(point);
  hand->GetObject()->GetOrAddComponent<ItemCarryHand>();
  auto* carry = hand->GetObject()->GetOrAddComponent<ItemCarry2>();
  carry->followStartType = FollowStartType::ClickStart;
  carry->StartingPoint = from;
  carry->EndPoint = to;
  carry->Hand.Reset(hand->GetObject());
}

void ItemDrag2InventoryType2::Finish() {
  for (auto& t : EndInvs) {
    auto* inv = t ? t->GetObject()->GetComponent<ItemInventory>() : nullptr;
    // One full container is not enough: with two destinations at 10 of 10 and 4 of 10, the second
    // still has room and the step goes on. Empty entries and those without an ItemInventory do not
    // hold it up.
    if (inv && inv->HaveSpace()) return;
  }
  MyPlaySound::PlayDef(SoundName::SmallSuccess);
  finishMessage.SendMessage();
  finEvent.Invoke();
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
