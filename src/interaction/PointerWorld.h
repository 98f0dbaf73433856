#pragma once
#include "src/core/EngineUse.h"

// The screen position of the pointer: the first touch when there is one, else the mouse.
Vec3 PointerScreen();
// That position as a world point through the main camera.
Vec3 PointerWorld();
