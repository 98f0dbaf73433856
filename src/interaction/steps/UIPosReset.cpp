/*
 * Moves on from the tween's completion; disabling kills the tween without completing it, so the
 * object stays where it had got to.
 */
#include "src/interaction/steps/UIPosReset.h"

void UIPosReset::SetEnable(bool value) {
  UIInteractiveItem::SetEnable(value);
  if (!value) {
    tweener.Kill(false);
    return;
  }
  tweener = Tweens::LocalMove(This()->GetTransform(), Vec3{}, 0.2f).OnComplete(this, [this] {
    // Cleared before NextStep, which disables this step and would otherwise kill the tween that is
    // just completing.
    tweener = Tween();
    NextStep();
  });
}

void UIPosReset::Register() { TypeRegistry::Get().ComponentType<UIPosReset, UIInteractiveItem>("UIPosReset"); }
