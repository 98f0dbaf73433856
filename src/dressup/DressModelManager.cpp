/*
 * Changes what the model wears by switching children of its slots on and off. A change-type event
 * only stores the kind; a later change-item event applies its item to the slots of that kind, so
 * the order of events matters. In each slot the child with the matching id is shown, while the
 * others are switched off or, if they are ImageChange pictures, may first change mode.
 */
#include "src/dressup/DressModelManager.h"

#include "src/core/DataInt.h"
#include "src/core/MyPlaySound.h"
#include "src/dressup/ImageChange.h"

void DressModelManager::OnFirstFrame() {
  if (!dressUpEffectPos) dressUpEffectPos.Reset(GetTransform());
}

void DressModelManager::OnDressUpEvent(const DressUpEvent& e) {
  if (e.EventName == DressUpEvent::kChangeItem) {
    ChangeDressUpItem(dressType, e.itemId, false);
    MyPlaySound::PlayDef(SoundName::ChangeItem);
  } else if (e.EventName == DressUpEvent::kChangeType) {
    dressType = e.dressType;
  }
}

void DressModelManager::ChangeDressUpItem(DressType type, int itemId, bool) {
  for (EntityPath& path : entityPaths) {
    if (path.dressType != type) continue;
    EntitySetDisplay(path.transform1.Get(), itemId);
    EntitySetDisplay(path.transform2.Get(), itemId);
    EntitySetDisplay(path.transform3.Get(), itemId);
    // Only the first entry for a kind is applied.
    return;
  }
}

void DressModelManager::EntitySetDisplay(Transform* slot, int itemId) {
  // Slots may be unset, so a kind can use fewer than three.
  if (!slot) return;
  for (int i = 0; i < slot->ChildCount(); ++i) {
    SceneObject* child = slot->GetChild(i)->GetObject();
    auto* id = child->GetComponent<DataInt>();
    // Children without a DataInt are not items and keep their state.
    if (!id) continue;
    auto* picture = child->GetComponent<ImageChange>();
    if (id->TypeId == itemId) {
      if (picture) {
        // The mode is set before Init in both directions, so Init starts with the new one.
        picture->Hide2Display = true;
        picture->Init();
      }
      child->SetActive(true);
      continue;
    }
    if (!child->ActiveSelf()) continue;
    if (!picture) {
      child->SetActive(false);
    } else if (picture->Hide2Display) {
      // A replaced picture with completion 0.4 is turned to the opposite mode and stays active,
      // instead of vanishing at once.
      if (picture->completion > 0) {
        picture->Hide2Display = false;
        picture->Init();
      }
    } else if (picture->completion > 0) {
      // This picture was already turned by an earlier change, so with completion above 0 the next
      // change switches it off.
      child->SetActive(false);
    }
  }
}

void DressModelManager::Register() {
  auto& r = TypeRegistry::Get();
  r.RecordType<EntityPath>("EntityPath")
      .Field("dressType", &EntityPath::dressType)
      .Field("transform1", &EntityPath::transform1)
      .Field("transform2", &EntityPath::transform2)
      .Field("transform3", &EntityPath::transform3);
  using C = DressModelManager;
  r.ComponentType<C, DressUpManagerBase>("DressModelManager")
      .Field("dressData", &C::dressData)
      .Field("dressType", &C::dressType)
      .Field("entityPaths", &C::entityPaths)
      .Field("slotName", &C::slotName)
      .Field("ShowParticle", &C::ShowParticle)
      .Field("dressUpEffectPos", &C::dressUpEffectPos)
      .Field("particlePrefab", &C::particlePrefab);
}
