/*
 * Casts a ray through a screen point, from the camera or straight along +z for an overlay canvas,
 * meets it with the rectangle's plane, and takes the hit into local space for the containment
 * test; a miss comes back as false at each stage.
 */
#include "engine/render/RectUtility.h"

#include <cmath>

#include "engine/object/UIRect.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
// Over the screen, world space is screen pixels and the view looks down +z from far in front.
constexpr float kOverlayRayStart = -100000.0f;
}  // namespace

bool RectUtility::ScreenPointToWorldPointInRectangle(const UIRect* rect, Vec2 screen, const Camera* camera,
                                                     Vec3& world) {
  world = {};
  if (!rect) return false;
  Ray ray;
  if (camera) {
    ray = camera->ScreenPointToRay(screen);
  } else {
    ray.origin = {screen.x, screen.y, kOverlayRayStart};
    ray.direction = {0, 0, 1};
  }
  Vec3 normal = rect->Rotation() * Vec3::Forward();
  float denom = Vec3::Dot(ray.direction, normal);
  // A ray almost parallel to the plane has no usable crossing, and the division would throw t far
  // out.
  if (std::fabs(denom) < 1e-6f) return false;
  float t = Vec3::Dot(rect->Position() - ray.origin, normal) / denom;
  // Negative t means the plane lies behind the ray's start; an overlay rectangle at z = 0 facing
  // +z gives t = 100000.
  if (t < 0 || !std::isfinite(t)) return false;
  world = ray.GetPoint(t);
  return true;
}

bool RectUtility::ScreenPointToLocalPointInRectangle(const UIRect* rect, Vec2 screen, const Camera* camera,
                                                     Vec2& local) {
  local = {};
  Vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  local = rect->InverseTransformPoint(world).xy();
  return true;
}

bool RectUtility::RectangleContainsScreenPoint(const UIRect* rect, Vec2 screen, const Camera* camera) {
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
  Rect r = rect->GetRect();
  // Edges count as inside, so a point on a border shared by two rectangles is in both.
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

Vec2 RectUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
  return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

}  // namespace engine
