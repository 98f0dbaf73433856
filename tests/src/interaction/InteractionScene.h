#pragma once
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "src/core/EngineUse.h"
#include "tests/support/CameraCanvasScene.h"

// Play tests of the interaction toolkit: the harness with hands, scenes from the fixtures.
// The default camera and canvas give 100 screen pixels and 100 canvas units to the world unit,
// centred on the screen (667, 375).
inline std::string InteractionFixture(const std::string& name) {
  return std::string(PLAYBOX_TEST_FIXTURES) + "/interaction/" + name;
}

inline Vec2 ScreenOf(Vec3 world) { return {667 + 100 * world.x, 375 + 100 * world.y}; }

inline Vec3 WorldOf(SceneObject* o) { return o ? o->GetTransform()->Position() : Vec3{}; }

inline bool Shown(SceneObject* o) { return o && o->ActiveInHierarchy(); }

// Sound groups started so far, in order.
inline std::vector<std::string> Played() { return Audio::Silent()->PlayedNames(); }

// A camera and a canvas that takes pointer rays, with the given children of the canvas.
inline std::string CanvasScene(const std::string& canvasChildren) { return CameraCanvasScene(canvasChildren); }
