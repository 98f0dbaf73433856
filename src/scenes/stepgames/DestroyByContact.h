#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Physics2D.h"
#include "src/core/EngineUse.h"

// Removes what collides with its object. On "selinna" a colliding insect screams, the camera
// shakes and the insect fades away; any other carrier removes what hits it at once.
class DestroyByContact : public Component, public PressHandler, public CollideHandler {
 public:
  static constexpr const char* kSelinna = "selinna";

  Vec3 screenPos;
  Vec3 offset;
  int minx = 0;
  int miny = 0;
  int maxx = 0;
  int maxy = 0;
  CallbackList<> finEvent;

  void Play() {}
  void Finish() { finEvent.Invoke(); }
  // Keeps the rectangle's local position within the screen's size around its parent's origin.
  void RestrictMoveInWindow(Transform* rect);

  void OnPress(PointerEventData& data) override;
  void OnFrame() override;
  void OnCollideEnter(const Collision2D& collision) override;

  static void Register();
};
