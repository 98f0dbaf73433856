#pragma once
#include "src/core/EngineUse.h"

namespace engine {
class Canvas;
}

// Pointer positions into world and canvas space, and canvas distances into world distances.
class CoordinateConversion {
 public:
  // World units per canvas unit: canvas distances are multiplied by it before meeting world distances.
  static constexpr float UIDistance2World = 0.01f;

  // The world point of the screen point (x, y, 0) through the main camera; z of screenPos is ignored.
  static Vec3 Screen2World(Vec3 screenPos);
  // The point in the canvas rectangle's local space under the screen point; (0, 0) when it cannot be converted.
  static Vec2 Screen2UI(Vec3 screenPos, Canvas* canvas);
  // The world points on the canvas plane under the screen's lower-left and upper-right pixels.
  static Vec3 GetLeftBottom(Canvas* canvas);
  static Vec3 GetRightTop(Canvas* canvas);
  // The same for the nearest canvas at or above the rectangle.
  static Vec3 GetLeftBottom(UIRect* rect);
  static Vec3 GetRightTop(UIRect* rect);
};
