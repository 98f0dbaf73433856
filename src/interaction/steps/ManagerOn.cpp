/*
 * Guards the component lookup, so a transform that is not alive gives null.
 */
#include "src/interaction/steps/ManagerOn.h"

#include "src/interaction/steps/UIInteractiveManager.h"

UIInteractiveManager* ManagerOn(Transform* t) {
  return IsAlive(t) ? t->GetObject()->GetComponent<UIInteractiveManager>() : nullptr;
}
