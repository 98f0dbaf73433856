#pragma once
// Helpers of the dress-up scenes' play-throughs: where an object lies on the screen.
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/play/PlaySupport.h"

namespace play {

// The screen rectangle an object's rectangle covers, through the main camera.
inline engine::Rect OnScreen(engine::SceneObject* o) {
  engine::Camera* cam = engine::Camera::Main();
  engine::Vec2 mn(1e9f, 1e9f), mx(-1e9f, -1e9f);
  for (engine::Vec3 w : o->GetRect()->WorldCorners()) {
    engine::Vec3 s = cam->WorldToScreenPoint(w);
    mn = {std::min(mn.x, s.x), std::min(mn.y, s.y)};
    mx = {std::max(mx.x, s.x), std::max(mx.y, s.y)};
  }
  return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

inline bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 1) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

inline bool OnTheScreen(const engine::Rect& r) {
  return Inside(r, {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
}

// Neither wholly in nor wholly out: cut by the edge.
inline bool Cut(const engine::Rect& inner, const engine::Rect& outer) {
  bool apart = inner.x >= outer.x + outer.width || inner.x + inner.width <= outer.x ||
               inner.y >= outer.y + outer.height || inner.y + inner.height <= outer.y;
  return !apart && !Inside(inner, outer);
}

}  // namespace play
