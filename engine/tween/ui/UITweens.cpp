/*
 * Connects UI and sprite components to the tween store. Each function in Tweens hands its
 * component, a goal and a constant property to Make, which asks the store for a value tween. The
 * store reads the start through the property's read function and writes through its write
 * function, with values passed as float arrays: four channels for a color, one for the rest.
 */
#include "engine/tween/ui/UITweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// Goes back down through Component without a check, so a property must be paired only with a
// target of its own type. The typed parameters of the Tweens functions see to that.
template <class T>
T* As(Object* o) {
  return static_cast<T*>(static_cast<Component*>(o));
}

void ReadGroupAlpha(Object* o, float* v) { v[0] = As<CanvasGroup>(o)->Alpha(); }
[[gnu::always_inline]] inline void WriteGroupAlpha(Object* o, const float* v) { As<CanvasGroup>(o)->SetAlpha(v[0]); }
void ReadGraphicAlpha(Object* o, float* v) { v[0] = As<Graphic>(o)->GetColor().a; }
[[gnu::always_inline]] inline void WriteGraphicAlpha(Object* o, const float* v) {
  Graphic* g = As<Graphic>(o);
  // Takes the present color at each write, so red, green and blue set by other code during a fade
  // are kept.
  g->SetColor(g->GetColor().WithAlpha(v[0]));
}
void ReadGraphicColor(Object* o, float* v) {
  Color c = As<Graphic>(o)->GetColor();
  v[0] = c.r;
  v[1] = c.g;
  v[2] = c.b;
  v[3] = c.a;
}
[[gnu::always_inline]] inline void WriteGraphicColor(Object* o, const float* v) {
  As<Graphic>(o)->SetColor({v[0], v[1], v[2], v[3]});
}
void ReadSpriteAlpha(Object* o, float* v) { v[0] = As<SpriteRenderer>(o)->GetColor().a; }
[[gnu::always_inline]] inline void WriteSpriteAlpha(Object* o, const float* v) {
  SpriteRenderer* r = As<SpriteRenderer>(o);
  r->SetColor(r->GetColor().WithAlpha(v[0]));
}
void ReadFill(Object* o, float* v) { v[0] = As<Image>(o)->FillAmount(); }
[[gnu::always_inline]] inline void WriteFill(Object* o, const float* v) { As<Image>(o)->SetFillAmount(v[0]); }
void ReadSlider(Object* o, float* v) { v[0] = As<Slider>(o)->Value(); }
void WriteSlider(Object* o, const float* v) { As<Slider>(o)->SetValue(v[0]); }

// The last argument of WriteRun: about where the component's written field lies.
constexpr TweenProperty kGroupAlpha{1, ReadGroupAlpha, WriteGroupAlpha, kChannelColor,
                                    WriteRun<1, WriteGroupAlpha, nullptr, 76>};
constexpr TweenProperty kGraphicAlpha{1, ReadGraphicAlpha, WriteGraphicAlpha, kChannelColor,
                                      WriteRun<1, WriteGraphicAlpha, nullptr, 80>};
// The leading 4 is the number of channels Capture takes a start and a change for, so it must match
// what the read function fills.
constexpr TweenProperty kGraphicColor{4, ReadGraphicColor, WriteGraphicColor, kChannelColor,
                                      WriteRun<4, WriteGraphicColor, nullptr, 80>};
constexpr TweenProperty kSpriteAlpha{1, ReadSpriteAlpha, WriteSpriteAlpha, kChannelColor,
                                     WriteRun<1, WriteSpriteAlpha, nullptr, 112>};
constexpr TweenProperty kFill{1, ReadFill, WriteFill, kChannelFill, WriteRun<1, WriteFill, nullptr, 144>};
// The slider's value-changed event runs user code: its tweens stay in the ordered walk.
constexpr TweenProperty kSlider{1, ReadSlider, WriteSlider, kChannelAny};

// The store keeps the property by address, so p has to outlive the tween; the constants above do.
// The goal array needs as many values as the property has channels.
Tween Make(Component* target, const TweenProperty& p, const float* to, float duration) {
  return TweenSystem::Get().MakeValue(target, &p, to, duration);
}

}  // namespace

namespace Tweens {

Tween Fade(CanvasGroup* group, float alpha, float duration) { return Make(group, kGroupAlpha, &alpha, duration); }
Tween Fade(Graphic* graphic, float alpha, float duration) { return Make(graphic, kGraphicAlpha, &alpha, duration); }
Tween Fade(SpriteRenderer* renderer, float alpha, float duration) {
  return Make(renderer, kSpriteAlpha, &alpha, duration);
}
Tween ColorTo(Graphic* graphic, engine::Color color, float duration) {
  float v[4] = {color.r, color.g, color.b, color.a};
  return Make(graphic, kGraphicColor, v, duration);
}
Tween FillAmount(Image* image, float amount, float duration) { return Make(image, kFill, &amount, duration); }
Tween Value(Slider* slider, float value, float duration) { return Make(slider, kSlider, &value, duration); }

}  // namespace Tweens

}  // namespace engine
