/*
 * Remembers the rectangle's size and position at creation, and derives each later layout from
 * those values.
 */
#include "src/core/presentation/adapt/LiuHaiSuoJin.h"

#include "engine/render/Screen.h"
#include "src/core/presentation/adapt/ScreenNotch.h"

void LiuHaiSuoJin::OnCreated() {
  if (UIRect* r = GetObject()->EnsureRect()) {
    // Must run before the first UpdateHeight, which overwrites the rectangle from these two
    // values.
    sizeOld = r->SizeDelta();
    anPosOld = r->AnchoredPosition();
  }
}

bool LiuHaiSuoJin::IsBangScreen() const { return IsNotchedScreen(); }

void LiuHaiSuoJin::UpdateHeight() {
  UIRect* r = GetObject()->EnsureRect();
  if (!r) return;
  // Starting from the saved size keeps repeated refits from adding up. A saved width of 1000
  // becomes 872 at 2400 x 1080 and returns to 1000 at 1080 x 2400, which is notched but upright.
  Vec2 size = sizeOld;
  if (IsBangScreen() && !(Screen::Height() > Screen::Width())) size.x -= kCut;
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(anPosOld);
}

void LiuHaiSuoJin::Register() {
  using L = LiuHaiSuoJin;
  TypeRegistry::Get()
      .ComponentType<L>("LiuHaiSuoJin")
      .Field("sizeOld", &L::sizeOld)
      .Field("anPosOld", &L::anPosOld)
      .Field("changeV", &L::changeV)
      .Field("changeH", &L::changeH)
      .Field("changeTop", &L::changeTop)
      .Field("changeBottom", &L::changeBottom)
      .Field("finEvent", &L::finEvent)
      .Method("UpdateHeight", &L::UpdateHeight)
      .Method("Play", &L::Play)
      .Method("Finish", &L::Finish);
}
