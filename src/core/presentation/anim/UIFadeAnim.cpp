/*
 * Fades in legs: Fade, Show and AnimPlay each start one through Leg, and its completion starts the
 * opposite one while isLoop is set. The tweener handle and duration are shared by the legs.
 */
#include "src/core/presentation/anim/UIFadeAnim.h"

#include "engine/time/Random.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/anim/TweenLegs.h"

void UIFadeAnim::OnFirstFrame() {
  if (AutoStart) Fade();
}

void UIFadeAnim::Leg(float to, bool linear, bool thenShow) {
  // Settled first, so the fade's own kill of the group's tweens cannot run this loop's next step.
  SettleLeg(tweener);
  tweener = MyUGUI::Fade(GetTransform(), to, duration);
  if (linear) tweener.SetEase(Ease::Linear);
  tweener.OnComplete(this, [this, thenShow] {
    // Cleared before the next Leg, which would otherwise settle the very tween that is completing.
    tweener = {};
    if (!isLoop) return;
    if (thenShow)
      Show();
    else
      Fade();
  });
}

void UIFadeAnim::Fade() {
  // A zero in either bound keeps duration as it is. Show draws nothing, so it takes as long as the
  // Fade before it.
  if (durationMin != 0 && durationMax != 0) duration = Random::Range(durationMin, durationMax);
  Leg(valueMin, true, true);
}

void UIFadeAnim::Show() { Leg(valueMax, true, false); }

// The default ease holds for this leg alone; the loop goes on with linear ones.
void UIFadeAnim::AnimPlay() { Leg(valueMin, false, true); }

void UIFadeAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIFadeAnim>("UIFadeAnim")
      .Field("duration", &UIFadeAnim::duration)
      .Field("durationMin", &UIFadeAnim::durationMin)
      .Field("durationMax", &UIFadeAnim::durationMax)
      .Field("valueMin", &UIFadeAnim::valueMin)
      .Field("valueMax", &UIFadeAnim::valueMax)
      .Field("AutoStart", &UIFadeAnim::AutoStart)
      .Field("isLoop", &UIFadeAnim::isLoop)
      .Method("Fade", &UIFadeAnim::Fade)
      .Method("Show", &UIFadeAnim::Show)
      .Method("AnimPlay", &UIFadeAnim::AnimPlay)
      .Method("Init", &UIFadeAnim::Init);
}
