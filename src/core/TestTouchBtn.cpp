/*
 * Moves displayBtn to the newest pressed pointer on each frame, then clamps it between two corner
 * objects. The starting local position is stored once in lastLocalPos and is not updated by the
 * drag.
 */
#include "src/core/TestTouchBtn.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "src/core/CoordinateConversion.h"

void TestTouchBtn::OnFirstFrame() {
  if (displayBtn) lastLocalPos = displayBtn->LocalPosition();
}

void TestTouchBtn::OnFrame() {
  Transform* btn = displayBtn.Get();
  const PointerPress latest = Input::LatestPress();
  if (!btn || latest.press == 0) return;
  btn->SetPosition(CoordinateConversion::Screen2World(Input::GetPointer(latest.id).position));
  // Without both corners the button follows the pointer unclamped.
  if (!topLeft || !bottomRight) return;
  // The clamp compares local positions, so the corners and the button need the same parent space.
  const Vec3 a = topLeft->LocalPosition(), b = bottomRight->LocalPosition();
  Vec3 p = btn->LocalPosition();
  // The min and max let the corners be given in either order: with corner x at 300 and -300, a
  // button at 450 ends at 300.
  p.x = std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x));
  p.y = std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y));
  p.z = 0;
  btn->SetLocalPosition(p);
}

void TestTouchBtn::Register() {
  using T = TestTouchBtn;
  TypeRegistry::Get()
      .ComponentType<T>("TestTouchBtn")
      .Field("displayBtn", &T::displayBtn)
      .Field("topLeft", &T::topLeft)
      .Field("bottomRight", &T::bottomRight)
      .Field("lastLocalPos", &T::lastLocalPos)
      .Field("value", &T::value)
      .Field("finEvent", &T::finEvent)
      .Method("Play", &T::Play)
      .Method("Finish", &T::Finish);
}
