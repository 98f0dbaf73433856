/*
 * Variant of the screw step whose ending just hides the screwdriver picture, and which registers
 * on top of its parent's fields.
 */
#include "src/scenes/stepgames/Lv2ShuGuiLuoSiAnim2.h"

#include "src/core/presentation/anim/MyUGUI.h"

void Lv2ShuGuiLuoSiAnim2::Ending() { MyUGUI::FadeImmediate(luoSiDao.Get(), 0.0f); }

void Lv2ShuGuiLuoSiAnim2::Register() {
  using C = Lv2ShuGuiLuoSiAnim2;
  PieceFields<C, Lv2ShuGuiLuoSiAnim>("Lv2ShuGuiLuoSiAnim2")
      .Field("HideWhenFinish", &C::HideWhenFinish)
      .Method("PlayTest", &C::PlayTest);
}
