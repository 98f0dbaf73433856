#include "src/interaction/PointerWorld.h"

#include "engine/input/Input.h"
#include "src/core/CoordinateConversion.h"

Vec3 PointerScreen() {
  if (Input::TouchCount() > 0) {
    Vec2 p = Input::GetTouch(0).position;
    return {p.x, p.y, 0};
  }
  return Input::MousePosition();
}

Vec3 PointerWorld() { return CoordinateConversion::Screen2World(PointerScreen()); }
