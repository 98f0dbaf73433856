#pragma once
#include "src/core/EngineUse.h"

// Moves an item let go where it lies the least way that puts every picture of it that shows wholly
// on the screen (centred on an axis where it is larger than the screen), so that a child can
// always pick it up again. An item with nothing showing stays.
void KeepWhollyOnScreen(Transform* item);
