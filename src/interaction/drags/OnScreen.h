#pragma once
#include <functional>

#include "src/core/EngineUse.h"

// Moves an item let go where it lies the least way that puts every picture of it that shows wholly
// on the screen (centred on an axis where it is larger than the screen), so that a child can
// always pick it up again, above what covers the bottom of the screen where it fits there. An item
// with nothing showing stays.
void KeepWhollyOnScreen(Transform* item);

// Whether a press where the item now lies picks the item: the topmost thing under the middle of its
// pictures that take presses is the item (or a part of it). False when something else lies over it
// there, a button above all, which would take the press instead. An item that takes no presses
// there (its rays off) has no press to lose: true.
bool PressReaches(Transform* item);

// The rule for everything a child lets go where it lies: moved wholly onto the screen, and then it
// may stay only where its own press wins. Answers whether it stays; false: the caller sends it home
// its own way (a tool let go on a button comes back to where it is kept).
bool RestOnScreen(Transform* item);

// The height, in canvas units, of what covers the bottom of the screen (the banner while it shows);
// an item is kept above it. The shell gives it; until then nothing covers the screen.
void SetCoveredBottom(std::function<float()> canvasUnits);
