/*
 * Converts screen points by casting them through a camera, either the main one or the one the
 * canvas reports. The corner methods all end in OnCanvasPlane, and failures answer a default
 * vector, which a caller cannot tell from a real origin.
 */
#include "src/core/CoordinateConversion.h"

#include "engine/render/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RectUtility.h"
#include "engine/ui/Canvas.h"

namespace {
Vec3 OnCanvasPlane(Canvas* canvas, Vec2 screen) {
  if (!IsAlive(canvas) || !canvas->GetObject()->GetRect()) {
    Log::Warning("CoordinateConversion: no canvas");
    return {};
  }
  Vec3 world;
  if (!RectUtility::ScreenPointToWorldPointInRectangle(canvas->GetObject()->GetRect(), screen, canvas->GetCamera(),
                                                       world))
    return {};
  return world;
}
}  // namespace

Vec3 CoordinateConversion::Screen2World(Vec3 screenPos) {
  Camera* cam = Camera::Main();
  if (!cam) {
    Log::Warning("CoordinateConversion: no main camera");
    return {};
  }
  return cam->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
}

Vec2 CoordinateConversion::Screen2UI(Vec3 screenPos, Canvas* canvas) {
  // Fails quietly, whereas OnCanvasPlane logs a warning for the same missing canvas.
  if (!IsAlive(canvas) || !canvas->GetObject()->GetRect()) return {};
  Vec2 local;
  if (!RectUtility::ScreenPointToLocalPointInRectangle(canvas->GetObject()->GetRect(), screenPos.xy(),
                                                       canvas->GetCamera(), local))
    return {};
  return local;
}

Vec3 CoordinateConversion::GetLeftBottom(Canvas* canvas) { return OnCanvasPlane(canvas, {0, 0}); }

Vec3 CoordinateConversion::GetRightTop(Canvas* canvas) {
  // On a 1920 by 1080 screen this converts the point (1920, 1080), read afresh at each call so
  // that a resize is followed.
  return OnCanvasPlane(canvas, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

Vec3 CoordinateConversion::GetLeftBottom(UIRect* rect) {
  // A dead rectangle becomes a null canvas, which OnCanvasPlane reports and answers with the
  // default vector.
  return GetLeftBottom(IsAlive(rect) ? Canvas::Of(rect->GetObject()) : nullptr);
}

Vec3 CoordinateConversion::GetRightTop(UIRect* rect) {
  return GetRightTop(IsAlive(rect) ? Canvas::Of(rect->GetObject()) : nullptr);
}
