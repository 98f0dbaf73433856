#pragma once
#include "engine/tween/Tween.h"

// The kill that the looping tween components make of their own legs: the leg jumps to its end
// state without running its completion step, so no loop step starts a second chain.
inline void SettleLeg(engine::Tween& leg) {
  if (leg.IsActive()) {
    leg.Complete(false);
    leg.Kill(false);
  }
  leg = {};
}

// A plain kill: the leg stops where it is.
inline void KillLeg(engine::Tween& leg) {
  leg.Kill(false);
  leg = {};
}
