#pragma once
#include "engine/base/Math.h"

namespace engine {

class Camera;
class UIRect;

// Conversions between screen pixels (lower-left origin) and rectangles, callable from any code.
// A camera of none means a canvas drawn over the screen, whose world space is screen pixels.
class RectUtility {
 public:
  // The point on the rectangle's plane under the screen point; false when the view ray misses the plane.
  static bool ScreenPointToWorldPointInRectangle(const UIRect* rect, Vec2 screen, const Camera* camera, Vec3& world);
  // The same in the rectangle's local space.
  static bool ScreenPointToLocalPointInRectangle(const UIRect* rect, Vec2 screen, const Camera* camera, Vec2& local);
  static bool RectangleContainsScreenPoint(const UIRect* rect, Vec2 screen, const Camera* camera);
  static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
};

}  // namespace engine
