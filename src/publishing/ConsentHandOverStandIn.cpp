/*
 * Passes control to the ad manager on its first frame, or logs a warning without one.
 */
#include "src/publishing/ConsentHandOverStandIn.h"

#include "src/publishing/MyADManager.h"

void ConsentHandOverStandIn::OnFirstFrame() {
  MyADManager* m = MyADManager::Instance();
  if (!m) {
    Log::Warning("ConsentHandOverStandIn: no MyADManager");
    return;
  }
  m->HonorInitEnd();
}
