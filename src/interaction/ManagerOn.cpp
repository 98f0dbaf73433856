/*
 * Finds the sequencer on a live transform's object, or gives nullptr.
 */
#include "src/interaction/ManagerOn.h"

#include "src/interaction/UIInteractiveManager.h"

UIInteractiveManager* ManagerOn(Transform* t) {
  return IsAlive(t) ? t->GetObject()->GetComponent<UIInteractiveManager>() : nullptr;
}
