#pragma once
// A camera and a 1334x750 canvas (one canvas unit is 0.01 world units), with the given children of
// the canvas and further root objects, for the core presentation tests.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/time/Clock.h"
#include "tests/support/CameraCanvasScene.h"

inline engine::HarnessOptions CoreAssets() {
  engine::HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/core_presentation/assets";
  return o;
}

inline std::string CoreScene(const std::string& canvasChildren, const std::string& moreRoots = "") {
  return CameraCanvasScene(canvasChildren, moreRoots);
}

// Sound groups started so far, in order.
inline std::vector<std::string> Played() { return engine::Audio::Silent()->PlayedNames(); }
inline int PlayCount(const std::string& group) { return engine::Audio::Silent()->PlayCount(group); }

// Whole frames until the game clock reaches start + at.
inline void StepTo(engine::Harness& h, double start, double at) {
  while (engine::Clock::Time() + 1e-9 < start + at) h.Frame();
}
