#pragma once
// A camera and a 1334x750 canvas for the dress-up and painting tests, and small origins made in code.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"

inline std::string DressupScene(const std::string& canvasChildren, const std::string& moreRoots = "") {
  return R"({"objects": [
    {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"Camera": {}}]},
    {"id": 2, "name": "Canvas", "rect": {},
     "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}}, {"CanvasScaler": {}},
                    {"PointerReceiver": {}}],
     "children": [)" +
         canvasChildren + "]}" + (moreRoots.empty() ? "" : ", " + moreRoots) + "]}";
}

// w x h, opaque red inside, fully transparent in a border of the given width.
inline std::shared_ptr<engine::Texture> BorderedOrigin(int w, int h, int border) {
  auto t = engine::Texture::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool inside = x >= border && y >= border && x < w - border && y < h - border;
      t->SetPixel32(x, y, inside ? engine::Color32{200, 40, 40, 255} : engine::Color32{0, 0, 0, 0});
    }
  return t;
}

inline int PlayCount(const std::string& group) { return engine::Audio::Silent()->PlayCount(group); }

// Whole frames until the game clock reaches start + at.
inline void StepTo(engine::Harness& h, double start, double at) {
  while (engine::Clock::Time() + 1e-9 < start + at) h.Frame();
}
