/*
 * Registers the reaction methods by name; PickUp and PickDown are virtual, so a subclass's
 * override runs through the same entry.
 */
#include "src/interaction/hands/PickUpItemAnimBase.h"

void PickUpItemAnimBase::Register() {
  TypeRegistry::Get()
      .ComponentType<PickUpItemAnimBase>("PickUpItemAnimBase")
      .Method("PickUp", &PickUpItemAnimBase::PickUp)
      .Method("PickDown", &PickUpItemAnimBase::PickDown)
      .Method("Play", &PickUpItemAnimBase::Play);
}
