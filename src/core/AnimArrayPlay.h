#pragma once
#include <vector>

#include "engine/fx/SkeletonPuppet.h"
#include "src/core/EngineUse.h"

// A placeholder of the scene builders: it carries its animations and times so the files that hold it
// load, and does nothing.
class AnimArrayPlay : public Component {
 public:
  std::vector<Ref<SkeletonPuppet>> array;
  std::vector<float> times;
  int index = 0;
  void Play() {}

  static void Register();
};
