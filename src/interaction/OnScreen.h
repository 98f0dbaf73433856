#pragma once
#include <functional>

#include "src/core/EngineUse.h"

// Moves an item let go where it lies the least way that puts every picture of it that shows wholly
// on the screen (centred on an axis where it is larger than the screen), so that a child can
// always pick it up again, above what covers the bottom of the screen where it fits there. An item
// with nothing showing stays.
void KeepWhollyOnScreen(Transform* item);

// The height, in canvas units, of what covers the bottom of the screen (the banner while it shows);
// an item is kept above it. The shell gives it; until then nothing covers the screen.
void SetCoveredBottom(std::function<float()> canvasUnits);
