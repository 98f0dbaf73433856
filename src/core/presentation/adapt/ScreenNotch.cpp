/*
 * Computes the screen's aspect ratio and applies the notch limits to it.
 */
#include "src/core/presentation/adapt/ScreenNotch.h"

#include "engine/render/Screen.h"

float ScreenAspect() {
  const int h = engine::Screen::Height();
  // A height of zero or less yields 1, which counts as not notched.
  return h > 0 ? static_cast<float>(engine::Screen::Width()) / static_cast<float>(h) : 1.0f;
}

bool IsNotchedScreen() {
  const float r = ScreenAspect();
  return r > 2.0f || r < 0.5f;
}
