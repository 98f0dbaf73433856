#pragma once
// Small pieces the two wiring games share: the crackle of a carried plug and the hint from the
// first plug to its socket.
#include "src/core/EngineUse.h"

namespace wirekit {

// The crackle, every 0.5 s until stopped.
void Crackle();
void StopCrackle();

// The drag hint from one point to the other, repeated until cancelled.
void StartGuide(Transform* from, Transform* to);
void CancelGuide();

}  // namespace wirekit
