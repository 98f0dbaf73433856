#pragma once
#include "src/interaction/steps/UIInteractiveItem.h"

// Plays a copy of an effect template at the step's object, then moves on.
class ParticleDisplay : public UIInteractiveItem {
 public:
  Ref<SceneObject> prefab;
  void SetEnable(bool value) override;
  static void Register();
};
