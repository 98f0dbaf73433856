#pragma once
#include "src/core/EngineUse.h"

namespace engine {
class Slider;
}

// Hides a slider's fill while the value is at or below a threshold (a tiny fill draws badly).
class SliderFiller : public Component {
 public:
  float threshold = 0;
  Ref<engine::Slider> slider;
  Ref<SceneObject> filler;
  float sliderValue = 0.012f;
  bool changed = false;

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();
};
