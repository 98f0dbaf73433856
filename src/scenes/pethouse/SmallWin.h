#pragma once
#include "engine/fx/ParticleSystem.h"
#include "src/core/EngineUse.h"

// How a room's small game shows that it is won: its sparkles, the small success sound, and the
// game's view going a second later.
class SmallWin {
 public:
  // An effect switched on and played from its start; nothing when there is none.
  static void Sparkle(ParticleSystem* fx);
  // The sparkles and the small success sound.
  static void Cheer(ParticleSystem* fx);
  // A small game's end: finished raised, the cheer, and the game's own view hidden 1 s later.
  static void Finish(Component* game, CallbackList<>& finished, ParticleSystem* fx);
};
