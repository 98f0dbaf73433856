/*
 * Looks the renderers up anew on every call, so children added later are included, and changes
 * their alpha by tween or at once.
 */
#include "src/core/presentation/decor/SpriteRendererShowHide.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ui/UITweens.h"

void SpriteRendererShowHide::FadeAll(float alpha) {
  for (SpriteRenderer* r : GetObject()->GetComponentsInChildren<SpriteRenderer>(true)) Tweens::Fade(r, alpha, time);
}

void SpriteRendererShowHide::SetAll(float alpha) {
  for (SpriteRenderer* r : GetObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
    // Starts from the current colour, so that only alpha changes and each sprite keeps its tint.
    Color c = r->GetColor();
    c.a = alpha;
    r->SetColor(c);
  }
}

void SpriteRendererShowHide::Register() {
  using S = SpriteRendererShowHide;
  TypeRegistry::Get()
      .ComponentType<S>("SpriteRendererShowHide")
      .Field("time", &S::time)
      .Method("Show", &S::Show)
      .Method("Hide", &S::Hide)
      .Method("ShowImmediately", &S::ShowImmediately)
      .Method("HideImmediately", &S::HideImmediately);
}
