#pragma once
#include "src/core/EngineUse.h"

// Where a UI item shows: the screen rectangle (pixels, lower-left origin) around its own rectangle
// and every picture under it that shows. False when it has no rectangle and no picture shows.
bool ScreenBoundsOf(Transform* item, Rect& out);

// Moves an item let go where it lies the least way that puts it wholly on the screen (centred on
// an axis where it is larger than the screen), so that a child can always pick it up again.
void KeepWhollyOnScreen(Transform* item);
