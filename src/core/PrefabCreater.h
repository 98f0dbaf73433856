#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// Shoots a random template from a random launch point along the point's right direction, and
// removes it on arrival.
class PrefabCreater : public Component {
 public:
  std::vector<Ref<SceneObject>> prefabs;
  std::vector<Ref<Transform>> exports;
  float durationMin = 0;
  float durationMax = 0;
  float moveDistance = 0;  // world units: 1.2 times the larger screen side

  void OnFirstFrame() override;
  void Shot();

  static void Register();

 private:
  bool logged_ = false;
};
