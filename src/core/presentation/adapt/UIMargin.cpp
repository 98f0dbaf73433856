#include "src/core/presentation/adapt/UIMargin.h"

#include "src/core/presentation/adapt/ScreenNotch.h"

bool UIMargin::IsBangScreen() const { return IsNotchedScreen(); }

void UIMargin::OnFirstFrame() {
  if (!IsBangScreen()) return;
  UIRect* r = GetObject()->EnsureRect();
  if (!r) return;
  Vec2 p = r->AnchoredPosition();
  switch (direction) {
    case Direction::Left: p.x += 64; break;
    case Direction::Right: p.x -= 64; break;
    case Direction::Up: p.y -= 25; break;
    case Direction::Down: p.y += 64; break;
    default: return;
  }
  r->SetAnchoredPosition(p);
}

void UIMargin::Register() {
  TypeRegistry::Get().ComponentType<UIMargin>("UIMargin").Field("direction", &UIMargin::direction);
}
