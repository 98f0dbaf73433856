/*
 * Hides all puppets, then shows the one in the stored pet's slot and sets it as
 * CanTingPetCtrl::Instance, which the kitchen game uses for its moods.
 */
#include "src/scenes/pethouse/CanTingPetSelectCtrl.h"

#include "src/scenes/pethouse/CanTingPetCtrl.h"
#include "src/scenes/pethouse/PetHouseTools.h"

void CanTingPetSelectCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<CanTingPetSelectCtrl>("CanTingPetSelectCtrl")
      .Field("canTingPetCtrls", &CanTingPetSelectCtrl::canTingPetCtrls)
      .Field("finEvent", &CanTingPetSelectCtrl::finEvent)
      .Method("Reset", &CanTingPetSelectCtrl::Reset)
      .Method("Play", &CanTingPetSelectCtrl::Play)
      .Method("Finish", &CanTingPetSelectCtrl::Finish);
}

void CanTingPetSelectCtrl::Reset() {
  for (auto& pet : canTingPetCtrls)
    if (pet) pet->GetObject()->SetActive(false);
  // A negative slot means there is no puppet to use, so it is tested before the cast to an
  // unsigned index. An empty entry ends the same way.
  const int slot = PetHouseTools::PetSlot(canTingPetCtrls.size(), "CanTingPetSelectCtrl");
  CanTingPetCtrl* pet = slot >= 0 ? canTingPetCtrls[static_cast<size_t>(slot)].Get() : nullptr;
  if (!pet) return;
  pet->GetObject()->SetActive(true);
  CanTingPetCtrl::Instance.Reset(pet);
}
