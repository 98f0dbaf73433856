/*
 * Finishes a drag step when the last goods has gone into a container. Each arrival reported by the
 * container's ItemEntersInventory runs FinishCheck, which returns early while goods remain. After
 * the last one it moves the sequencers on, cheers, stops listening and reports through finMsg,
 * then finEvent.
 */
#include "src/interaction/inventories/ItemDrag2Inventory.h"

#include "src/core/MyPlaySound.h"
#include "src/interaction/inventories/ItemEntersInventory.h"
#include "src/interaction/steps/ManagerOn.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "src/interaction/steps/StepHelpers.h"

namespace {
using stepkit::AnyGoodsLeft;
using stepkit::MoveSequencers;
}  // namespace

void ItemDrag2Inventory::OnFirstFrame() {
  auto* enters = Inventory ? Inventory->GetObject()->GetComponent<ItemEntersInventory>() : nullptr;
  if (!enters) {
    Log::Warning("ItemDrag2Inventory: " + Name() + " has no Inventory with ItemEntersInventory, arrivals not heard");
    return;
  }
  // Kept so that FinishCheck unsubscribes from this same component even if Inventory is changed
  // later.
  bound_.Reset(enters);
  listener_ = enters->finishEvent.AddListener([this] { FinishCheck(); }, this);
}

void ItemDrag2Inventory::FinishCheck() {
  if (AnyGoodsLeft(GoodsParent.Get())) return;
  MoveSequencers(StartBtn.Get(), Hand.Get());
  MyPlaySound::PlayDef(SoundName::Cheer);
  // Unsubscribed before the reports go out, so later arrivals do not complete the step again. With
  // bound_ cleared, a further direct call skips the removal.
  if (ItemEntersInventory* enters = bound_.Get()) enters->finishEvent.RemoveListener(listener_);
  bound_.Reset();
  finMsg.SendMessage();
  finEvent.Invoke();
}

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
