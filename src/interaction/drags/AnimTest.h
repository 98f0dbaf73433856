#pragma once
#include "src/core/EngineUse.h"

// Test launcher: the object moves to a pose and back, then its drag item goes home and finishes.
class AnimTest : public Component {
 public:
  Ref<Transform> target;
  Ref<Transform> pos1;
  void AnimPlay(SceneObject* targetGO);
  static void Register();
};
