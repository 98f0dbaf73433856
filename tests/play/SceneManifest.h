#pragma once
// The scenes of tools/scenegen/scenes.json, the table the generators, the build list and the tests
// that go through every scene share.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/play/PlaySupport.h"

namespace play {

struct ManifestScene {
  std::string name;
  int slot = 0;          // its place on the map, 0 when off it
  bool pending = false;  // some of its texts still have one language only
  // Where the language test goes through it: not at all, by the game's loader, or by a tap in the
  // scene `from` (after a tap on `choice` there, when given).
  enum class Stop { None, Load, Tap } stop = Stop::None;
  std::string from, tap, choice;
};

// In the build list's order. A manifest that does not read fails the test that asked for it.
inline std::vector<ManifestScene> SceneManifest() {
  const std::string path = std::string(PLAYBOX_SOURCE_DIR) + "/tools/scenegen/scenes.json";
  const nlohmann::json j = nlohmann::json::parse(ReadText(path), nullptr, false);
  std::vector<ManifestScene> out;
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
    ADD_FAILURE() << path << " does not read as a list of scenes";
    return out;
  }
  for (const nlohmann::json& s : j["scenes"]) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
      ADD_FAILURE() << path << ": a scene without a name: " << s.dump();
      continue;
    }
    ManifestScene m;
    m.name = s["name"].get<std::string>();
    m.slot = s.value("slot", 0);
    m.pending = s.value("words", "") == "pending";
    if (s.contains("stop")) {
      const nlohmann::json& stop = s["stop"];
      if (stop == "load") {
        m.stop = ManifestScene::Stop::Load;
      } else if (stop.is_object() && stop.contains("from") && stop.contains("tap")) {
        m.stop = ManifestScene::Stop::Tap;
        m.from = stop.value("from", "");
        m.tap = stop.value("tap", "");
        m.choice = stop.value("choice", "");
      } else {
        ADD_FAILURE() << path << ": " << m.name << "'s stop is neither \"load\" nor a tap from a scene";
      }
    }
    out.push_back(m);
  }
  return out;
}

// The scenes played in both languages: all but the pending ones.
inline std::vector<std::string> BothLanguageScenes() {
  std::vector<std::string> out;
  for (const ManifestScene& s : SceneManifest())
    if (!s.pending) out.push_back(s.name);
  return out;
}

// The language test's way through the game from `start`: the stops loaded, in the manifest's order,
// each followed by the stops tapped from it (and those tapped from them). Pending scenes are left out.
inline std::vector<ManifestScene> LanguageRoute(const std::string& start) {
  const std::vector<ManifestScene> scenes = SceneManifest();
  std::vector<ManifestScene> out;
  std::vector<std::string> reached;
  std::function<void(const std::string&)> tapped_from = [&](const std::string& scene) {
    reached.push_back(scene);
    for (const ManifestScene& s : scenes)
      if (s.stop == ManifestScene::Stop::Tap && s.from == scene && !s.pending) {
        out.push_back(s);
        tapped_from(s.name);
      }
  };
  tapped_from(start);
  for (const ManifestScene& s : scenes)
    if (s.stop == ManifestScene::Stop::Load && !s.pending) {
      out.push_back(s);
      tapped_from(s.name);
    }
  for (const ManifestScene& s : scenes)
    if (s.stop == ManifestScene::Stop::Tap && !s.pending &&
        std::find(reached.begin(), reached.end(), s.from) == reached.end())
      ADD_FAILURE() << s.name << " is tapped from " << s.from << ", which the route never reaches";
  return out;
}

}  // namespace play
