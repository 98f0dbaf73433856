/*
 * Applies the stored pet index and the decoration flag once, on creation; nothing here follows a
 * later change of pet.
 */
#include "src/scenes/pethouse/PetTotalCtrl.h"

#include "src/scenes/pethouse/PetHouseTools.h"

void PetTotalCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<PetTotalCtrl>("PetTotalCtrl")
      .Field("petArray", &PetTotalCtrl::petArray)
      .Field("showZhuangBan", &PetTotalCtrl::showZhuangBan)
      .Field("zhuangBanGO", &PetTotalCtrl::zhuangBanGO)
      .Field("finEvent", &PetTotalCtrl::finEvent)
      .Method("Play", &PetTotalCtrl::Play)
      .Method("Finish", &PetTotalCtrl::Finish);
}

void PetTotalCtrl::OnCreated() {
  const int shown = PetHouseTools::PetSlot(petArray.size(), "PetTotalCtrl on " + Name());
  // PetSlot gives -1 for an index past the list; that matches no i, so every pet is switched off.
  for (size_t i = 0; i < petArray.size(); ++i)
    if (petArray[i]) petArray[i]->SetActive(static_cast<int>(i) == shown);
  if (zhuangBanGO) zhuangBanGO->SetActive(showZhuangBan);
}
