#pragma once
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// A blink through the eyelid's fill: closes in 0.25 s, opens 0.1 s later, again 5 s after.
class EyeWinkAnim : public Component {
 public:
  Ref<Image> eyelid;

  void OnFirstFrame() override { Eyelid(); }
  void Eyelid();
  // Authoring: the own image as a top-down vertical fill, open.
  void EditorInit();
  void Play() {}

  static void Register();
};
