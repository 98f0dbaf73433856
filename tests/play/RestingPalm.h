#pragma once
#include "engine/base/Math.h"
#include "engine/render/Screen.h"

namespace play {

// A child's palm resting on the glass: a finger no play script or soak works with, at the left edge a
// third of the way up (the background, above the banner, on no button).
constexpr int kPalm = 7;
inline engine::Vec2 PalmPoint() { return {2, engine::Screen::Height() / 3.0f}; }

}  // namespace play
