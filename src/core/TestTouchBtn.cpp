#include "src/core/TestTouchBtn.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "src/core/CoordinateConversion.h"

void TestTouchBtn::OnFirstFrame() {
  if (displayBtn) lastLocalPos = displayBtn->LocalPosition();
}

void TestTouchBtn::OnFrame() {
  Transform* btn = displayBtn.Get();
  if (!btn || !Input::GetMouseButton(0)) return;
  const Vec3 screen = Input::TouchCount() > 0 ? Vec3(Input::GetTouch(0).position.x, Input::GetTouch(0).position.y, 0)
                                              : Input::MousePosition();
  btn->SetPosition(CoordinateConversion::Screen2World(screen));
  if (!topLeft || !bottomRight) return;
  const Vec3 a = topLeft->LocalPosition(), b = bottomRight->LocalPosition();
  Vec3 p = btn->LocalPosition();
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
