#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// An orthographic camera looking down its forward axis (+z by default). Screen points are in pixels
// with the origin at the lower left; viewport points are 0..1 over the camera's viewport rectangle.
// With the defaults (size 3.75) and a canvas scaled to a 750-unit-high reference, one canvas unit is
// 0.01 world units.
class Camera : public Component {
 public:
  // The enabled camera tagged "MainCamera" (else the first enabled camera); none when there is none.
  static Camera* Main();
  // Enabled cameras of the loaded scenes, lowest depth first.
  static void AllCameras(std::vector<Camera*>& out);

  float orthographicSize = 3.75f;  // half the view height in world units
  float depth = 0;                 // higher draws later
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  unsigned cullingMask = ~0u;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  // Normalised rectangle of the screen the camera draws into.
  Rect ViewportRect() const { return viewportRect_; }
  void SetViewportRect(Rect r);
  // The viewport in screen pixels.
  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  // z of a screen point is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  // World to screen pixels as one affine matrix (z: distance along the view).
  Mat4 WorldToScreenMatrix() const;

  void OnEnabled() override;
  void OnDisabled() override;
  static void Register();

 private:
  Rect viewportRect_{0, 0, 1, 1};
};

}  // namespace engine
