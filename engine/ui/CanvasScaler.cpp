/*
 * Turns a canvas's size in pixels into its scale factor, either a fixed value or one derived from
 * the ratio of that size to the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vec2 px) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  // Sizes of zero or less would divide by zero or give log2 a value it cannot take, so they read
  // as a scale of 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || px.x <= 0 || px.y <= 0) return 1.0f;
  float sx = px.x / referenceResolution.x, sy = px.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    default: {
      // Blending in log space keeps equal steps of the match equal ratios of scale.
      float m = Mathf::Clamp01(matchWidthOrHeight);
      // At 2668x750 against 1334x750, sx is 2 and sy is 1; a match of 0.5 blends the logs 1 and 0
      // to 0.5, a scale of about 1.41.
      float logScale = Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), m);
      return std::exp2(logScale);
    }
  }
}

void CanvasScaler::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<ScaleMode>("ScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
  r.EnumType<ScreenMatchMode>("ScreenMatchMode", {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
  r.ComponentType<CanvasScaler>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace engine
