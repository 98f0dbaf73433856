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

}  // namespace engine
