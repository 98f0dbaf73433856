#pragma once
#include "src/core/EngineUse.h"

// The continue button's sliding hint, repeated while the button is enabled.
class NativeContinueBtn : public Component {
 public:
  Ref<SceneObject> image;  // the hint that slides

  // Hidden from creation on, so a button first shown later starts with its own first slide.
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  static void Register();

 private:
  Routine Slide();
};
