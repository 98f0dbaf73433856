#include "src/core/presentation/anim/UIAnimBase.h"

void UIAnimBase::OnFirstFrame() {
  Init();
  if (autoStart) Play();
}
