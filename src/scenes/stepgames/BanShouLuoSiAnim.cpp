/*
 * Adds the wrench holder's wiggle to the shared screw piece.
 */
#include "src/scenes/stepgames/BanShouLuoSiAnim.h"

#include "engine/tween/Tween.h"

// Swings to 25, over to -25 and back to 0 degrees in 0.5 s; the middle leg gets double time for
// double the angle, keeping the speed even.
void BanShouLuoSiAnim::Turned() {
  Transform* holder = dragItemRotateSlot.Get();
  if (!holder) return;
  Tweens::NewSequence()
      .Append(Tweens::LocalRotate(holder, Vec3(0, 0, 25), 0.125f))
      .Append(Tweens::LocalRotate(holder, Vec3(0, 0, -25), 0.25f))
      .Append(Tweens::LocalRotate(holder, Vec3(), 0.125f));
}

void BanShouLuoSiAnim::Register() {
  using C = BanShouLuoSiAnim;
  PieceFields<C, DragItemAnimLauncher>("BanShouLuoSiAnim")
      .Field("dragItemRotateSlot", &C::dragItemRotateSlot)
      .Field("dragItemSlot", &C::dragItemSlot);
}
