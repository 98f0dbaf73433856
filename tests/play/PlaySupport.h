#pragma once
// Helpers of the whole-scene play-throughs over the shipped assets.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "src/scenes/MySceneLoader.h"

namespace play {

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string AssetsScene(const std::string& name) {
  return ReadText(std::string(PLAYBOX_SOURCE_DIR) + "/assets/scenes/" + name + ".json");
}

// The shipped start scene with its ad manager set to another edition.
inline std::string StartSceneOf(const std::string& edition) {
  std::string s = AssetsScene("Start");
  const std::string from = "\"aDType\": \"Google\"";
  size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), "\"aDType\": \"" + edition + "\"");
  return s;
}

inline MySceneLoader* Loader() { return MySceneLoader::SceneLoaderInstance.Get(); }
inline bool Loading() { return Loader() && Loader()->Loading; }

inline bool Shown(engine::Harness& h, const std::string& path) {
  engine::SceneObject* o = h.FindAny(path);
  return o && o->ActiveInHierarchy();
}

inline bool FramesUntil(engine::Harness& h, const std::function<bool()>& pred, double seconds = 30) {
  return h.FramesUntil(pred, seconds);
}

// The plug-in calls from index on, as "method" or "method(argument)".
inline std::vector<std::string> CallsSince(size_t index) {
  std::vector<std::string> out;
  const auto& calls = engine::DesktopPlugin::Get().Calls();
  for (size_t i = index; i < calls.size(); ++i)
    out.push_back(calls[i].argument ? calls[i].method + "(" + *calls[i].argument + ")" : calls[i].method);
  return out;
}

inline bool Has(const std::vector<std::string>& calls, const std::string& call) {
  for (auto& c : calls)
    if (c == call) return true;
  return false;
}

}  // namespace play
