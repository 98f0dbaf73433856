/*
 * Registers the unscrewing step and exposes its HideWhenFinish setting.
 */
#include "src/scenes/stepgames/BanShouLuoSiAnim2.h"

void BanShouLuoSiAnim2::Register() {
  using C = BanShouLuoSiAnim2;
  PieceFields<C, BanShouLuoSiAnim>("BanShouLuoSiAnim2").Field("HideWhenFinish", &C::HideWhenFinish);
}
