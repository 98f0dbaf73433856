/*
 * Shuttles a rectangle between two fixed anchored positions: each Leg is a linear move whose
 * completion starts the other one while isLoop is set. Play begins from wherever the rectangle
 * stands, so the first leg can differ in length from the rest.
 */
#include "src/core/presentation/anim/UIMoveAnim2.h"

#include "engine/time/Random.h"
#include "src/core/presentation/anim/TweenLegs.h"

void UIMoveAnim2::OnFirstFrame() {
  if (AutoStart) Play();
}

void UIMoveAnim2::Play() {
  KillLeg(tweener);
  ToPos1();
}

void UIMoveAnim2::Stop() { KillLeg(tweener); }

void UIMoveAnim2::Leg(Vec2 to, bool thenPos2) {
  UIRect* rect = GetObject()->EnsureRect();
  // The time is drawn per leg whatever the distance, so speed varies unless timeMin equals
  // timeMax.
  tweener = Tweens::AnchorMove(rect, to, Random::Range(timeMin, timeMax)).SetEase(Ease::Linear);
  tweener.OnComplete(this, [this, thenPos2] {
    if (!isLoop) return;
    if (thenPos2)
      ToPos2();
    else
      ToPos1();
  });
}

void UIMoveAnim2::ToPos1() { Leg(AnchorPos1, true); }
void UIMoveAnim2::ToPos2() { Leg(AnchorPos2, false); }

void UIMoveAnim2::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIMoveAnim2>("UIMoveAnim2")
      .Field("AnchorPos1", &UIMoveAnim2::AnchorPos1)
      .Field("AnchorPos2", &UIMoveAnim2::AnchorPos2)
      .Field("timeMin", &UIMoveAnim2::timeMin)
      .Field("timeMax", &UIMoveAnim2::timeMax)
      .Field("AutoStart", &UIMoveAnim2::AutoStart)
      .Field("isLoop", &UIMoveAnim2::isLoop)
      .Method("Play", &UIMoveAnim2::Play)
      .Method("Stop", &UIMoveAnim2::Stop)
      .Method("ToPos1", &UIMoveAnim2::ToPos1)
      .Method("ToPos2", &UIMoveAnim2::ToPos2);
}
