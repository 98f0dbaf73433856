#pragma once
// What the layout check (engine/host/desktop/LayoutCheck.h) knows of this game: how a child reaches a
// scene, and the findings on the shipped scenes that are no fault. playbox --check-layout and the
// layout test (tests/play/layout_test.cpp) share both.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/desktop/LayoutCheck.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "src/core/MyAppLanguage.h"
#include "src/core/MyLanguageEvent.h"
#include "src/scenes/MySceneLoader.h"

namespace layout_game {

inline bool Loading() {
  MySceneLoader* loader = MySceneLoader::SceneLoaderInstance().Get();
  return loader && loader->Loading;
}

// As a child meets a scene: the first scene of the build list, then the game's loader to it. In
// another language than the first scene starts in, the parent first switches it there (stored, told
// and the scene restarted, as the language panel does). The keys given are stored before the first
// scene starts (a later visit).
inline engine::SceneArrival ArriveByLoader(std::optional<MyAppLanguageType> language,
                                           std::vector<std::pair<std::string, int>> stored = {}) {
  return [language, stored](engine::PlayHarness& h, const std::string& scene) {
    if (!engine::Scenes::LoadBuildList() || engine::Scenes::BuildList().empty()) return false;
    for (const auto& [key, value] : stored) engine::KeyValueStore::SetInt(key, value);
    const std::string first = engine::Scenes::BuildList().front();
    if (!h.LoadScene(first)) return false;
    h.Seconds(0.5);
    if (language && MyAppLanguage::Instance()->Get() != *language) {
      MyAppLanguage::Instance()->Set(*language);
      MyLanguageEvent::UpdateValue();
      MySceneLoader::ReStart();
      if (!h.FramesUntil([&] { return !Loading() && engine::Scenes::ActiveSceneName() == first; }, 30)) return false;
      h.Seconds(0.5);
    }
    if (scene == first) return true;
    MySceneLoader::LoadScene(scene);
    return h.FramesUntil([&] { return !Loading() && engine::Scenes::ActiveSceneName() == scene; }, 30);
  };
}

// "zh" or "en" (playbox --language) as the game's language; none for anything else.
inline std::optional<MyAppLanguageType> LanguageOf(const std::string& code) {
  if (code == "zh") return MyAppLanguageType::Chinese;
  if (code == "en") return MyAppLanguageType::English;
  return std::nullopt;
}

// A finding that is no fault, with its reason. A path ending in "*" stands for every path it begins;
// "*" as scene or size stands for any.
struct AllowedFinding {
  const char* scene;
  const char* size;
  const char* path;
  const char* kind;
  const char* reason;
};

inline constexpr const char* kMenuFans =
    "the settings menu, when the child opens it, fans out along the top over what lies there until it is "
    "closed again";
inline constexpr const char* kHandPoints = "the guiding hand points at what it shows, over it, until the child acts";
inline constexpr const char* kLetGoStays =
    "a thing the child carries stays where the finger lets it go, over the bear's face too, until the child picks it up "
    "again";
inline constexpr const char* kWaitsHalfSeen =
    "a button that cannot be pressed yet (the instruments until a take starts, the replay until one has ended) "
    "shows at half strength, its words too, until it can be";
inline constexpr const char* kLetGoLies =
    "a thing the child carries stays where the finger lets it go, over what lies there, until the child picks it up "
    "again";
inline constexpr const char* kAtTheTable =
    "the prince and the princess sit at the tea table, their bodies behind it up to the chest";
inline constexpr const char* kPiecesPile =
    "a tap on the palette sets every piece at the middle of the ground, where they lie on one another and under the "
    "piece in hand";

inline const std::vector<AllowedFinding>& Allowed() {
  static const std::vector<AllowedFinding> allowed = {
      {"Start", "*", "PrivacyCanvas/YinSiZhengCe_GuoNeiView/displayView/Panel/Scroll", "covered",
       "without a reply from the server the privacy text stays empty, its waiting picture over it"},
      {"厨房", "*", "Canvas/Stars/Star*", "off-screen", "the stars of a serving wait above the screen until they drop in"},
      {"LV3", "*", "Canvas/factoryArea/*", "covered", kPiecesPile},
      {"LV3", "*", "Canvas/factoryArea/*", "overlaps", kPiecesPile},
      {"LV3", "*", "Canvas/factoryArea/*", "drawn-twice", kPiecesPile},
      {"LV3", "*", "Canvas/OperatingArm/hand/content/*", "drawn-twice", kPiecesPile},
      {"LV3", "*", "Canvas/ButtonPackage/More/Label", "text-over-text", kMenuFans},
      {"DiTu", "*", "Canvas/ButtonPackage/More/Label", "text-over-text", kMenuFans},
      {"HulaHoop", "*", "Canvas/WangGame/LeftBtn/Hop/Label", "text-covered", kHandPoints},
      {"Repairs", "*", "Canvas/PlugGame/Sockets/*", "text-covered", kHandPoints},
      {"Wiring", "*", "Canvas/WireGame/Posts/*", "text-covered", kHandPoints},
      {"花园", "*", "Canvas/Games/PaoPaoGame/Keys/*", "text-covered", kHandPoints},
      {"Picnic", "*", "Canvas/Room/Bear", "face-covered", kLetGoStays},
      {"Picnic", "*", "Canvas/Room/*", "behind-another", kLetGoLies},
      {"Baking", "*", "Canvas/Cookies/*", "behind-another", kLetGoLies},
      {"Baking", "*", "Canvas/Icing/*", "behind-another", kLetGoLies},
      {"Colouring", "*", "Canvas/WindowFrame", "whole-covered", kLetGoLies},
      {"Colouring", "*", "Canvas/Garden", "behind-another", "the garden waits behind the misty glass until the sponge wipes it clear"},
      {"花园", "*", "Canvas/Garden/Hill", "behind-another", "the hill rises behind the lawn, its top above it"},
      {"卧室", "*", "Canvas/RoomView/Bed", "behind-another",
       "the pet lies in its bed, between the bed and the bed's front edge drawn over it"},
      {"LV8", "*", "Canvas/xiawucha/wangzi/Body", "behind-another", kAtTheTable},
      {"LV8", "*", "Canvas/xiawucha/gongzhu/Body", "behind-another", kAtTheTable},
      {"LV6", "*", "Canvas/Window", "whole-covered",
       "the princess who greets the child stands before her window, as she stands before it to be dressed"},
      {"练歌2", "*", "Canvas/Buttons/Instruments/*", "low-contrast", kWaitsHalfSeen},
      {"练歌2", "*", "Canvas/Buttons/ReplayBtn/Label", "low-contrast", kWaitsHalfSeen},
  };
  return allowed;
}

inline bool Matches(const char* pattern, const std::string& value) {
  const std::string p = pattern;
  if (p == "*") return true;
  if (!p.empty() && p.back() == '*') return value.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0;
  return p == value;
}

// Why the finding is no fault; empty when it is one.
inline std::string AllowedReason(const std::string& scene, const std::string& size, const engine::LayoutFinding& f) {
  for (const AllowedFinding& a : Allowed())
    if (Matches(a.scene, scene) && Matches(a.size, size) && Matches(a.path, f.path) && f.kind == a.kind)
      return a.reason;
  return "";
}

}  // namespace layout_game
