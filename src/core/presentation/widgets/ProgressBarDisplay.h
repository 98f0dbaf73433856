#pragma once
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

namespace engine {
class Image;
}

// A progress bar drawn as a filled image; its fill amount is the value.
class ProgressBarDisplay : public Component {
 public:
  Ref<engine::Image> fill;
  float value = 0;  // a test value for authoring

  // Linear over time; at once when time is 0. A running earlier fill is stopped first.
  void UpdateValue(float value, float time);
  // Stops the fill's running tweens where they are.
  void Set0();
  void Play() {}

  static void Register();

 private:
  Tween fillTween_;
};
