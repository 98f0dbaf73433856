/*
 * Tracks the enabled cameras and converts points between world, viewport and screen space for an
 * orthographic view. OnEnabled and OnDisabled maintain a list held by the current Runtime, which
 * Main and AllCameras read and filter again by active state. World and screen points convert
 * through viewport space: PixelRect links it to the screen, orthographicSize and Aspect link it to
 * the world.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/base/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

struct CameraList {
  std::vector<Ref<Camera>> cameras;  // enabled ones, in the order they were enabled
};

CameraList& Cameras() { return Runtime::Current().Service<CameraList>(); }

// The matrix of an affine map, from the images of the origin and the unit axes.
template <class F>
Mat4 AffineMatrix(F f) {
  Mat4 m;
  Vec3 o = f(Vec3{0, 0, 0});
  // An affine map less its value at the origin is linear, so these differences are the matrix
  // columns and o is the translation in the fourth.
  Vec3 ax[3] = {f(Vec3{1, 0, 0}) - o, f(Vec3{0, 1, 0}) - o, f(Vec3{0, 0, 1}) - o};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) m.m[r][c] = ax[c][r];
    m.m[r][3] = o[r];
  }
  return m;
}

}  // namespace

// The first active camera tagged MainCamera returns at once; the first active one of any tag is
// kept as the fallback.
Camera* Camera::Main() {
  if (!Runtime::HasCurrent()) return nullptr;
  Camera* first = nullptr;
  for (auto& r : Cameras().cameras) {
    Camera* c = r.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (c->GetObject()->Tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
  out.clear();
  for (auto& r : Cameras().cameras)
    if (Camera* c = r.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
  // Insertion sort: stable, few cameras, and no temporary buffer in the frame.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

void Camera::OnEnabled() {
  auto& list = Cameras().cameras;
  // Enabling twice must not list a camera twice, or AllCameras would return it twice.
  for (auto& r : list)
    if (r.Get() == this) return;
  list.emplace_back(this);
}

void Camera::OnDisabled() {
  auto& list = Cameras().cameras;
  // Also sweeps out references that have become empty.
  std::erase_if(list, [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
}

void Camera::SetViewportRect(Rect r) { viewportRect_ = r; }

Rect Camera::PixelRect() const {
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  float x0 = Mathf::Clamp01(viewportRect_.x), y0 = Mathf::Clamp01(viewportRect_.y);
  // Both edges are clamped before the size is taken, so a rectangle that sticks out is cut, not
  // shifted: x -0.25 with width 0.5 gives edges 0 and 0.25.
  float x1 = Mathf::Clamp01(viewportRect_.x + viewportRect_.width);
  float y1 = Mathf::Clamp01(viewportRect_.y + viewportRect_.height);
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height); }

float Camera::Aspect() const {
  Rect p = PixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  float halfH = orthographicSize, halfW = orthographicSize * Aspect();
  // Maps 0..1 to -1..1 and then to half extents: with size 3.75 and aspect 2, x = 1 becomes 7.5.
  // The transform's scale plays no part.
  Vec3 local{(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z};
  const Transform* t = GetTransform();
  return t->Position() + t->Rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  const Transform* t = GetTransform();
  Vec3 local = Quat::Inverse(t->Rotation()) * (w - t->Position());
  float halfH = orthographicSize, halfW = orthographicSize * Aspect();
  // A view without extent would divide by zero, so each point lands in its centre.
  if (halfH == 0 || halfW == 0) return {0.5f, 0.5f, local.z};
  return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  Rect p = PixelRect();
  if (p.width <= 0 || p.height <= 0) return {0, 0, s.z};
  return {(s.x - p.x) / p.width, (s.y - p.y) / p.height, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  Rect p = PixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
Vec3 Camera::WorldToScreenPoint(Vec3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

Ray Camera::ScreenPointToRay(Vec2 s) const {
  Ray r;
  // With z 0 the ray starts on the plane through the camera's position, not on the near plane.
  r.origin = ScreenToWorldPoint(Vec3{s.x, s.y, 0});
  r.direction = GetTransform()->Forward();
  return r;
}

Mat4 Camera::WorldToScreenMatrix() const {
  // Four sampled points suffice only because the projection is orthographic. The result is a
  // snapshot: moving or resizing the camera outdates it.
  return AffineMatrix([this](Vec3 p) { return WorldToScreenPoint(p); });
}

void Camera::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<CameraClearFlags>("CameraClearFlags", {{"SolidColor", 0}, {"Depth", 1}, {"Nothing", 2}});
  r.ComponentType<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Property("rect", &Camera::ViewportRect, &Camera::SetViewportRect);
}

}  // namespace engine
