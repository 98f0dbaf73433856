/*
 * Applies the notch allowance to a panel once, on the first frame, from the size and position
 * recorded at creation. It doesn't listen for banner events, so later banner changes have no
 * effect here.
 */
#include "src/publishing/ViewDisplayWithADBanner2.h"

void ViewDisplayWithADBanner2::OnCreated() {
  if (UIRect* r = GetObject()->GetRect()) {
    sizeOld = r->SizeDelta();
    anPosOld = r->AnchoredPosition();
  }
}

void ViewDisplayWithADBanner2::OnFirstFrame() {
  UIRect* r = GetObject()->GetRect();
  if (!r) return;
  Vec2 size = sizeOld;
  Vec2 pos = anPosOld;
  // False keeps the position: a portrait panel loses 64 in height without moving down.
  ViewDisplayWithADBanner::NotchAllowance(size, pos, false);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
}

void ViewDisplayWithADBanner2::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ViewDisplayWithADBanner2>("ViewDisplayWithADBanner2")
      .Field("changeV", &ViewDisplayWithADBanner2::changeV)
      .Field("changeH", &ViewDisplayWithADBanner2::changeH)
      .Field("changeTop", &ViewDisplayWithADBanner2::changeTop)
      .Field("changeBottom", &ViewDisplayWithADBanner2::changeBottom);
}
