/*
 * Runs Init on the first frame, then Play if autoStart is set.
 */
#include "src/core/presentation/UIAnimBase.h"

void UIAnimBase::OnFirstFrame() {
  Init();
  if (autoStart) Play();
}
