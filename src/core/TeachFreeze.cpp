/*
 * Sets the global clock's scale and puts back 1, not the earlier value.
 */
#include "src/core/TeachFreeze.h"

#include "engine/time/Clock.h"

void TeachFreeze::Hold() {
  engine::Clock::SetTimeScale(scale_);
  held_ = true;
}

void TeachFreeze::Release() {
  // Without its own Hold, the clock stays untouched.
  if (held_) Wake();
}

void TeachFreeze::Wake() {
  engine::Clock::SetTimeScale(1);
  held_ = false;
}
