#include "src/interaction/PointerWorld.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

Vec3 PointerScreen() {
  if (Input::TouchCount() > 0) {
    Vec2 p = Input::GetTouch(0).position;
    return {p.x, p.y, 0};
  }
  return Input::MousePosition();
}

Vec3 PointerWorld() {
  Vec3 s = PointerScreen();
  Camera* cam = Camera::Main();
  if (!cam) return {s.x, s.y, 0};
  return cam->ScreenToWorldPoint({s.x, s.y, 0});
}
