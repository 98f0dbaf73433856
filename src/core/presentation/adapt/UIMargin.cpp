/*
 * Shifts an element by a step chosen from its direction, and remembers that step so a refit can
 * exchange it for another.
 */
#include "src/core/presentation/adapt/UIMargin.h"

#include "src/core/presentation/adapt/ScreenNotch.h"

bool UIMargin::IsBangScreen() const { return IsNotchedScreen(); }

Vec2 UIMargin::Step() const {
  if (!IsBangScreen()) return {};
  switch (direction) {
    case Direction::Left: return {64, 0};
    case Direction::Right: return {-64, 0};
    case Direction::Up: return {0, -25};
    case Direction::Down: return {0, 64};
    default: return {};
  }
}

void UIMargin::OnFirstFrame() { RefitToScreen(); }

void UIMargin::RefitToScreen() {
  const Vec2 step = Step();
  if (step == applied_) return;
  UIRect* r = GetObject()->EnsureRect();
  if (!r) return;
  // Taking the old step off first preserves moves made by other code: x = 10 becomes 74 with a
  // step of 64, and 10 again once the notch rule no longer holds.
  r->SetAnchoredPosition(r->AnchoredPosition() - applied_ + step);
  applied_ = step;
}

void UIMargin::Register() {
  TypeRegistry::Get().ComponentType<UIMargin>("UIMargin").Field("direction", &UIMargin::direction);
}
