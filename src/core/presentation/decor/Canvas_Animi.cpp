/*
 * Two alpha loops of the same form work on one canvas group, each swapping its ends when a fade
 * completes.
 */
#include "src/core/presentation/decor/Canvas_Animi.h"

#include "engine/tween/ui/UITweens.h"

void Canvas_Animi::OnFirstFrame() {
  // Without a canvas group on the object, both loops end at their first call.
  canvasGroup.Reset(GetObject()->GetComponent<CanvasGroup>());
  // The first fade goes from the present alpha to 1; 0.5 becomes the target only on the second
  // leg.
  if (isDOFade) MyPingPong(0.5f, 1);
  if (isDOFadeNew) MyPingPongnew(0, value);
}

void Canvas_Animi::MyPingPong(float from, float to) {
  CanvasGroup* g = canvasGroup.Get();
  if (!g) return;
  Tweens::Fade(g, to, m_time).OnComplete(this, [this, from, to] { MyPingPong(to, from); });
}

void Canvas_Animi::MyPingPongnew(float from, float to) {
  CanvasGroup* g = canvasGroup.Get();
  if (!g) return;
  Tweens::Fade(g, to, m_time).OnComplete(this, [this, from, to] { MyPingPongnew(to, from); });
}

void Canvas_Animi::Register() {
  using C = Canvas_Animi;
  TypeRegistry::Get()
      .ComponentType<C>("Canvas_Animi")
      .Field("isDOFade", &C::isDOFade)
      .Field("isDOFadeNew", &C::isDOFadeNew)
      .Field("canvasGroup", &C::canvasGroup)
      .Field("value", &C::value)
      .Field("m_time", &C::m_time)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}
