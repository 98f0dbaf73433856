#pragma once
#include "src/core/EngineUse.h"

namespace engine {
class CanvasScaler;
}

// The canvas scaler at or above the object, or none.
engine::CanvasScaler* ScalerAbove(SceneObject* go);

// Stretches its object along X (and optionally Y) by how much the screen is wider (taller) than the
// reference resolution of its canvas.
class UIScaleWithScreen : public Component {
 public:
  bool scaleWidth = true;
  bool scaleHeight = false;
  float width = -1;  // own size when negative; not used by the stretch
  float height = -1;

  void OnFirstFrame() override;
  void Resize();

  static void Register();
};

// Sizes its image to cover the canvas while keeping the picture's proportions.
class UIScaleWithScreen2 : public Component {
 public:
  bool scaleWidth = true;  // scene data; not read
  bool scaleHeight = true;
  float width = -1;  // own size when negative: the proportions compared with the screen's
  float height = -1;

  void OnFirstFrame() override;
  void Resize();

  static void Register();
};
