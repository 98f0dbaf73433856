#pragma once
#include "engine/ui/CanvasScaler.h"
#include "src/core/EngineUse.h"

namespace engine {
class CanvasScaler;
}

// The canvas scaler at or above the object, or none.
engine::CanvasScaler* ScalerAbove(SceneObject* go);

// Stretches its object along X (and optionally Y) by how much the screen is wider (taller) than the
// reference resolution of its canvas; after a resize, again from the scale it started with.
class UIScaleWithScreen : public Component, public engine::ScreenFit {
 public:
  bool scaleWidth = true;
  bool scaleHeight = false;
  float width = -1;  // own size when negative; not used by the stretch
  float height = -1;

  void OnFirstFrame() override;
  void Resize();
  void RefitToScreen() override;

  static void Register();

 private:
  Vec3 startScale_;
};

// Sizes its image to cover the canvas while keeping the picture's proportions; after a resize, again.
class UIScaleWithScreen2 : public Component, public engine::ScreenFit {
 public:
  bool scaleWidth = true;  // scene data; not read
  bool scaleHeight = true;
  float width = -1;  // own size when negative: the proportions compared with the screen's
  float height = -1;

  void OnFirstFrame() override;
  void Resize();
  void RefitToScreen() override { Resize(); }

  static void Register();
};
