/*
 * Registers finEvent, Play and Finish by name; Play is empty, so it never leads to Finish.
 */
#include "src/scenes/pethouse/BedRoomPetCtrl.h"

void BedRoomPetCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<BedRoomPetCtrl>("BedRoomPetCtrl")
      .Field("finEvent", &BedRoomPetCtrl::finEvent)
      .Method("Play", &BedRoomPetCtrl::Play)
      .Method("Finish", &BedRoomPetCtrl::Finish);
}
