#pragma once
#include "src/scenes/pethouse/ShaoZiDisplaySteps.h"

// The bowl: a dropped empty spoon takes a spoonful.
class ShaoZiFoodInAnim : public ShaoZiDisplaySteps {
 public:
  void AnimPlay(SceneObject* targetGO) override;
  static void Register();
};
