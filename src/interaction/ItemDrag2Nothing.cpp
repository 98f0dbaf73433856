/*
 * Completes a drag task that has no inventory, once no trigger area is left under GoodsParent.
 */
#include "src/interaction/ItemDrag2Nothing.h"

#include "src/core/MyPlaySound.h"
#include "src/interaction/ManagerOn.h"
#include "src/interaction/UIInteractiveManager.h"
#include "src/interaction/TriggerActivation.h"

namespace {
// An area on the parent itself is not goods and is skipped; a parent that is gone counts as empty.
bool AnyGoodsLeft(Transform* parent) {
  if (!IsAlive(parent)) return false;
  for (auto* area : parent->GetObject()->GetComponentsInChildren<TriggerActivation>())
    if (area->GetObject() != parent->GetObject()) return true;
  return false;
}

// The hand's sequencer is moved on just while it plays; the start button's isn't asked.
void MoveSequencers(Transform* startBtn, Transform* hand) {
  if (auto* m = ManagerOn(startBtn)) m->PlayNext();
  if (auto* m = ManagerOn(hand))
    if (m->isPlaying()) m->PlayNext();
}
}  // namespace

// Returns without effect while goods remain, so it can be called after each touch.
void ItemDrag2Nothing::FinishCheck() {
  if (AnyGoodsLeft(GoodsParent.Get())) return;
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
