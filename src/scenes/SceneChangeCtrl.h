#pragma once
#include <string>

#include "src/core/EngineUse.h"

// The story game's scene changes, called by its levels, its map and the level button pack.
class SceneChangeCtrl : public Component {
 public:
  static constexpr const char* kMapScene = "DiTu";
  static constexpr const char* kStartScene = "KaiChang";

  void ToMap();
  void ToStart();
  // In the Honor edition also asks for an interstitial: the aggregated one for "LV3", else AdMob's.
  void ToScence(const std::string& name);

  static void Register();
};
