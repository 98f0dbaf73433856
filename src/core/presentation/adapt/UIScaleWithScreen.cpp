/*
 * Two ways to adapt an object to the screen, both relying on the nearest canvas scaler above it.
 * The first component adds the difference of the aspect ratios to its local scale; the second
 * resizes its rectangle to the canvas's width or height, whichever leaves no gap. Both fill in
 * unset sizes on the first frame, before their first Resize, and run Resize again on a refit.
 */
#include "src/core/presentation/adapt/UIScaleWithScreen.h"

#include <cmath>
#include <cstdio>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "src/core/presentation/anim/MyUGUI.h"

CanvasScaler* ScalerAbove(SceneObject* go) {
  // The walk starts at the object itself, so its own scaler is found first; a null object gives
  // none.
  for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
    if (auto* s = t->GetObject()->GetComponent<CanvasScaler>()) return s;
  return nullptr;
}

namespace {
void OwnSize(Component* c, float& width, float& height) {
  UIRect* r = c->GetObject()->EnsureRect();
  if (!r) return;
  // Only negative values are replaced, so one side can be authored and the other measured; a 0
  // stays 0.
  if (width < 0) width = r->Width();
  if (height < 0) height = r->Height();
}

std::string Num(float v) {
  char buf[32];
  // %g drops trailing zeros, so 1080 is logged as 1080 rather than 1080.000000.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}
}  // namespace

void UIScaleWithScreen::OnFirstFrame() {
  OwnSize(this, width, height);
  // Read before Resize changes the scale, as this is what a refit goes back to.
  startScale_ = GetTransform()->LocalScale();
  Resize();
}

void UIScaleWithScreen::RefitToScreen() {
  Vec3 s = GetTransform()->LocalScale();
  // Resize writes an axis only when the screen exceeds the reference, so an earlier stretch would
  // otherwise remain on a narrower screen. An axis that is not stretched keeps its present scale.
  if (scaleWidth) s.x = startScale_.x;
  if (scaleHeight) s.y = startScale_.y;
  GetTransform()->SetLocalScale(s);
  Resize();
}

void UIScaleWithScreen::Resize() {
  CanvasScaler* scaler = ScalerAbove(GetObject());
  if (!scaler) {
    Log::Warning("UIScaleWithScreen: no canvas scaler above " + Name());
    return;
  }
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  const Vec2 ref = scaler->referenceResolution;
  // Guards the divisions below; the scale then stays as it is.
  if (w <= 0 || h <= 0 || ref.x <= 0 || ref.y <= 0) return;
  Vec3 s = GetTransform()->LocalScale();
  // Example: a reference of 1920 x 1080 (1.778) on a 2400 x 1080 screen (2.222) gives 2.222 -
  // 1.778 + 1 = 1.444. The result replaces the axis scale and is not multiplied with the starting
  // one.
  if (scaleWidth && w / h > ref.x / ref.y) s.x = w / h - ref.x / ref.y + 1;
  if (scaleHeight && h / w > ref.y / ref.x) s.y = h / w - ref.y / ref.x + 1;
  GetTransform()->SetLocalScale(s);
}

void UIScaleWithScreen::Register() {
  using U = UIScaleWithScreen;
  TypeRegistry::Get()
      .ComponentType<U>("UIScaleWithScreen")
      .Field("scaleWidth", &U::scaleWidth)
      .Field("scaleHeight", &U::scaleHeight)
      .Field("width", &U::width)
      .Field("height", &U::height)
      .Method("Resize", &U::Resize);
}

void UIScaleWithScreen2::OnFirstFrame() {
  // Later refits find the sizes already set, so the proportions stay those of the first frame even
  // after the rectangle has been resized.
  OwnSize(this, width, height);
  Resize();
}

void UIScaleWithScreen2::Resize() {
  CanvasScaler* scaler = ScalerAbove(GetObject());
  if (!scaler) {
    Log::Warning("UIScaleWithScreen2: no canvas scaler above " + Name());
    return;
  }
  const int w = Screen::Width(), h = Screen::Height();
  const Vec2 ref = scaler->referenceResolution;
  UIRect* parent = scaler->GetObject()->EnsureRect();
  const Vec2 parentSize = parent ? parent->Size() : Vec2{};
  Log::Info("width:" + std::to_string(w) + " height" + std::to_string(h));
  Log::Info("referenceResolution:(" + Num(ref.x) + ", " + Num(ref.y) + ")");
  Log::Info("parent size:(" + Num(parentSize.x) + ", " + Num(parentSize.y) + ")");
  // Both heights are divisors in the comparison below.
  if (h <= 0 || height <= 0) return;
  // A screen wider than the picture is matched by width, so the excess falls on the height. A 1000
  // x 500 picture (2.0) on a 2400 x 1080 canvas (2.22) becomes 2400 x 1200; matching the height
  // would give 2160 and leave 240 uncovered.
  if (static_cast<float>(w) / static_cast<float>(h) > width / height)
    MyUGUI::RectScaleWithWidth(GetTransform(), std::round(parentSize.x));
  else
    MyUGUI::RectScaleWithHeight(GetTransform(), parentSize.y);
}

void UIScaleWithScreen2::Register() {
  using U = UIScaleWithScreen2;
  TypeRegistry::Get()
      .ComponentType<U>("UIScaleWithScreen2")
      .Field("scaleWidth", &U::scaleWidth)
      .Field("scaleHeight", &U::scaleHeight)
      .Field("width", &U::width)
      .Field("height", &U::height)
      .Method("Resize", &U::Resize);
}
