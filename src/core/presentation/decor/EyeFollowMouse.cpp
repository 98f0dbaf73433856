/*
 * Every frame it compares the finger with the eye in canvas coordinates and places the rect by the
 * direction alone, however far away the finger is. Without a canvas or a press it returns to
 * defsultPos.
 */
#include "src/core/presentation/decor/EyeFollowMouse.h"

#include "engine/input/Input.h"
#include "engine/render/RectUtility.h"
#include "src/core/CoordinateConversion.h"

void EyeFollowMouse::OnFirstFrame() {
  canvas.Reset(Canvas::Of(GetObject()));
  if (!canvas) Log::Error("Missing Canvas");
}

void EyeFollowMouse::OnFrame() {
  UIRect* r = GetObject()->EnsureRect();
  if (!r) return;
  Canvas* c = canvas.Get();
  // The finger that went down last: a palm resting since before is not looked at once another comes.
  const PointerPress latest = Input::LatestPress();
  if (!c || latest.press == 0) {
    r->SetAnchoredPosition(defsultPos);
    return;
  }
  const Vec2 p = CoordinateConversion::Screen2UI(Input::GetPointer(latest.id).position, c);
  const Vec2 eyeScreen = RectUtility::WorldToScreenPoint(c->GetCamera(), GetTransform()->Position());
  // The eye goes through the same conversion as the finger, so the difference is in canvas units.
  const Vec2 e = CoordinateConversion::Screen2UI(Vec3(eyeScreen.x, eyeScreen.y, 0), c);
  const Vec2 d = p - e;
  const float length = d.Length();
  // This also keeps the divisions below away from a zero length.
  if (length < kDeadZone) return;
  // A difference of (30, 40) has length 50; with xMax 10 and yMax 5 the rect goes to (6, 4).
  r->SetAnchoredPosition({d.x / length * xMax, d.y / length * yMax});
}

void EyeFollowMouse::Register() {
  using E = EyeFollowMouse;
  TypeRegistry::Get()
      .ComponentType<E>("EyeFollowMouse")
      .Field("xMin", &E::xMin)
      .Field("xMax", &E::xMax)
      .Field("yMin", &E::yMin)
      .Field("yMax", &E::yMax)
      .Field("defsultPos", &E::defsultPos)
      .Field("canvas", &E::canvas);
}
