#pragma once
#include "src/scenes/pethouse/ShaoZiDisplaySteps.h"

// The mouth: a dropped full spoon sits in the slot while the pet eats.
class ShaoZiFoodOutAnim : public ShaoZiDisplaySteps {
 public:
  Ref<Transform> slot;
  CallbackList<> animPlayEvent;

  void AnimPlay(SceneObject* targetGO) override;
  static void Register();
};
