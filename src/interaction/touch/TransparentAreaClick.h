#pragma once
#include "src/core/EngineUse.h"

namespace engine {
class Image;
}

// Lets taps on the nearly transparent pixels of the object's image through to what lies beneath.
class TransparentAreaClick : public Component {
 public:
  Ref<engine::Image> image;
  void OnFirstFrame() override;
  void Play() {}

  static void Register();
};
