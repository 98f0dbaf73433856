#pragma once
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// A blinking picture: fade in, stay showTime, fade out, stay hidden hideTime, again.
class UIimageShowAndFade : public Component {
 public:
  Ref<Image> image;
  float showTime = 1;
  float hideTime = 1;
  float changeTime = 0;  // fade time
  bool autoStart = true;

  void OnFirstFrame() override;
  void Show();
  void Hide();

  static void Register();
};
