/*
 * Breathes by alternating Scale1 and Scale2, which both hand over to Leg; Leg tweens the anchored
 * Y and the scale over the same random duration.
 */
#include "src/core/presentation/decor/CharacterSampleAnim_idle.h"

#include "engine/time/Random.h"
#include "engine/tween/Tween.h"

void CharacterSampleAnim_idle::OnFirstFrame() {
  UIRect* r = GetObject()->EnsureRect();
  if (height < 0 && r) height = r->Height();
  // The rest height is read once and every leg starts its sum from it, so the shifts do not add
  // up.
  if (r) origionY = r->AnchoredPosition().y;
  if (autoStart) PlayAnim();
}

void CharacterSampleAnim_idle::Leg(float size, bool thenShrink) {
  UIRect* r = GetObject()->EnsureRect();
  if (!r) return;
  const float d = Random::Range(timeMin, timeMax);
  // Half of the growth is made up for: with height 200, size 1.01 raises the object by 1 and size
  // 0.99 lowers it by 1.
  Tweens::AnchorMoveY(r, origionY + height * 0.5f * (size - 1), d);
  Tweens::Scale(GetTransform(), size, d).OnComplete(this, [this, thenShrink] {
    if (thenShrink)
      Scale2();
    else
      Scale1();
  });
}

void CharacterSampleAnim_idle::Scale1() { Leg(sizeMax, true); }
void CharacterSampleAnim_idle::Scale2() { Leg(sizeMin, false); }

void CharacterSampleAnim_idle::Register() {
  using C = CharacterSampleAnim_idle;
  TypeRegistry::Get()
      .ComponentType<C>("CharacterSampleAnim_idle")
      .Field("sizeMin", &C::sizeMin)
      .Field("sizeMax", &C::sizeMax)
      .Field("timeMin", &C::timeMin)
      .Field("timeMax", &C::timeMax)
      .Field("height", &C::height)
      .Field("origionY", &C::origionY)
      .Field("autoStart", &C::autoStart)
      .Method("PlayAnim", &C::PlayAnim)
      .Method("Scale1", &C::Scale1)
      .Method("Scale2", &C::Scale2);
}
