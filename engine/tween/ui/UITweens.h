#pragma once
// Tween kinds of UI and drawing components; the same handles and settings as engine/tween/Tween.h.
//   Tweens::Fade(canvasGroup, 0, 0.5f);        Tweens::Fade(image, 1, 0.2f);   (a graphic's alpha)
//   Tweens::ColorTo(image, Color::Red(), 1);  Tweens::FillAmount(image, 1, 2);
//   Tweens::Value(slider, 0.8f, 1);           Tweens::Fade(spriteRenderer, 0.2f, 1);
// The target of each is the component given: Tweens::Kill(thatComponent) finds them.
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Slider;
class SpriteRenderer;

namespace Tweens {

Tween Fade(CanvasGroup* group, float alpha, float duration);
Tween Fade(Graphic* graphic, float alpha, float duration);
Tween Fade(SpriteRenderer* renderer, float alpha, float duration);
Tween ColorTo(Graphic* graphic, engine::Color color, float duration);
Tween FillAmount(Image* image, float amount, float duration);
// Through SetValue, so the slider's value-changed event runs at every step.
Tween Value(Slider* slider, float value, float duration);

}  // namespace Tweens

}  // namespace engine
