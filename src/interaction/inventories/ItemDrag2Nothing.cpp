/*
 * Finishes a step once no goods are left under GoodsParent, wherever they went. It subscribes to
 * nothing itself: FinishCheck is registered by name and has to be called after goods are removed.
 * A call that still finds goods changes nothing.
 */
#include "src/interaction/inventories/ItemDrag2Nothing.h"

#include "src/core/MyPlaySound.h"
#include "src/interaction/steps/ManagerOn.h"
#include "src/interaction/steps/UIInteractiveManager.h"
#include "src/interaction/triggers/TriggerActivation.h"
#include "src/interaction/steps/StepHelpers.h"

namespace {
using stepkit::AnyGoodsLeft;
using stepkit::MoveSequencers;
}  // namespace

void ItemDrag2Nothing::FinishCheck() {
  if (AnyGoodsLeft(GoodsParent.Get())) return;
  // The sequencers move on before finMsg goes out, so its receivers run after that change.
  MoveSequencers(StartBtn.Get(), Hand.Get());
  MyPlaySound::PlayDef(SoundName::Cheer);
  finMsg.SendMessage();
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
