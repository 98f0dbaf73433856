/*
 * Repeats a rotation punch: each completion calls Punch again with a new random delay, and the
 * tweener handle lets Stop break the chain even during the pause.
 */
#include "src/core/presentation/anim/UIPunchRotationAnim.h"

#include "engine/time/Random.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/anim/TweenLegs.h"

void UIPunchRotationAnim::OnFirstFrame() {
  if (autoStart) Punch(0);
}

void UIPunchRotationAnim::Punch(float delay) {
  // Settled first: the punch's own kill of the transform's tweens would otherwise run the next repeat.
  SettleLeg(tweener);
  tweener = MyUGUI::PunchRotation(GetTransform());
  tweener.SetDelay(delay).OnComplete(this, [this] {
    // Cleared first, or the Punch below would settle the tween that is completing.
    tweener = {};
    // The pause is the next punch's own delay, so no separate timer needs stopping.
    Punch(Random::Range(3.0f, 5.0f));
  });
}

void UIPunchRotationAnim::Stop() { SettleLeg(tweener); }

void UIPunchRotationAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<UIPunchRotationAnim>("UIPunchRotationAnim")
      .Field("autoStart", &UIPunchRotationAnim::autoStart)
      .Method("Punch", &UIPunchRotationAnim::Punch)
      .Method("Stop", &UIPunchRotationAnim::Stop);
}
