#pragma once
#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sets the scale factor of the canvas on its object. Matching the height of a 1334x750 reference (the
// defaults) keeps one canvas unit at 0.01 world units under the default camera, whatever the screen.
class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;  // ConstantPixelSize
  Vec2 referenceResolution{1334, 750};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 1;  // 0 width, 1 height, between: a blend in log space
  float referencePixelsPerUnit = 100;

  // The scale factor for a canvas of the given size in pixels.
  float ComputeScaleFactor(Vec2 pixelSize) const;

  static void Register();
};

// A component that fits its object to the screen when it first runs (a background sized to cover the
// canvas, an element moved clear of a notch). Once it has, the canvases call it again whenever the
// screen changes size, after they have laid themselves out at the new size: it fits its object as a
// start at that size would, so a resized window shows what a start at its size shows.
class ScreenFit {
 public:
  virtual ~ScreenFit() = default;
  virtual void RefitToScreen() = 0;
};

}  // namespace engine
