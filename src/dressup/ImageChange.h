#pragma once
#include "src/core/EngineUse.h"

// The image-change and painting component; for now only the size of the texture it paints and shows.
class ImageChange : public Component {
 public:
  int width = 1920;
  int height = 1080;
};
