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
  ViewDisplayWithADBanner::NotchAllowance(size, pos, false);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
}
