/*
 * Show and Hide form an endless cycle: each fades the image, waits, and then calls the other, so a
 * single call to either keeps the picture blinking.
 */
#include "src/core/presentation/anim/UIimageShowAndFade.h"

#include "engine/tween/ui/UITweens.h"
#include "src/core/MySuperInvoke.h"

void UIimageShowAndFade::OnFirstFrame() {
  // The Image on the object itself replaces whatever the field held before; without one, Show and
  // Hide return at once.
  image.Reset(GetObject()->GetComponent<Image>());
  if (image && autoStart) Show();
}

void UIimageShowAndFade::Show() {
  if (!image) return;
  // With changeTime 0 and showTime 1, the picture appears at once and Hide follows about 1 s
  // later.
  Tweens::Fade(image.Get(), 1, changeTime).OnComplete(this, [this] {
    MySuperInvoke::Run(this, showTime, [this] {
      Hide();
    });
  });
}

void UIimageShowAndFade::Hide() {
  if (!image) return;
  Tweens::Fade(image.Get(), 0, changeTime).OnComplete(this, [this] {
    MySuperInvoke::Run(this, hideTime, [this] {
      Show();
    });
  });
}

void UIimageShowAndFade::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIimageShowAndFade>("UIimageShowAndFade")
      .Field("image", &UIimageShowAndFade::image)
      .Field("showTime", &UIimageShowAndFade::showTime)
      .Field("hideTime", &UIimageShowAndFade::hideTime)
      .Field("changeTime", &UIimageShowAndFade::changeTime)
      .Field("autoStart", &UIimageShowAndFade::autoStart)
      .Method("Show", &UIimageShowAndFade::Show)
      .Method("Hide", &UIimageShowAndFade::Hide);
}
