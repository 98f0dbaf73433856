#pragma once
#include "src/core/EngineUse.h"

// The continue button's sliding hint, repeated while the button is enabled.
class NativeContinueBtn : public Component {
 public:
  Ref<SceneObject> image;  // the hint that slides

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Routine Slide();
};
