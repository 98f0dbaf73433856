#pragma once
// Helpers of the scene tests: the fixture assets (build list A, Loading, B, Map, WithLoader and a
// small loader template), the sounds played, and the loader's visible state.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "src/scenes/MySceneLoader.h"

inline engine::HarnessOptions SceneAssets() {
  engine::HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_TEST_FIXTURES) + "/scenes/assets";
  return o;
}

inline std::vector<std::string> Played() { return engine::Audio::Silent()->PlayedNames(); }
inline int PlayCount(const std::string& group) { return engine::Audio::Silent()->PlayCount(group); }

// Whether a kept object of the loader is on (inactive objects included in the search).
inline bool LoaderPartShown(engine::Harness& h, const std::string& path) {
  engine::SceneObject* o = h.FindAny(path);
  return o && o->ActiveInHierarchy();
}

// Whole frames until pred holds or the seconds run out; answers whether it held.
inline bool FramesUntil(engine::Harness& h, const std::function<bool()>& pred, double seconds = 30) {
  return h.FramesUntil(pred, seconds);
}

// How often the active scene changes while the loader's load runs and for 3 s after it; -1 when the load
// never ends.
inline int SceneChangesOfTheLoad(engine::Harness& h, MySceneLoader& loader) {
  int changes = 0;
  std::string last = engine::Scenes::ActiveSceneName();
  auto count = [&] {
    if (engine::Scenes::ActiveSceneName() != last) ++changes, last = engine::Scenes::ActiveSceneName();
  };
  if (!h.FramesUntil([&] { return count(), !loader.Loading; })) return -1;
  for (int i = 0; i < 180; ++i) h.Frame(), count();
  return changes;
}
