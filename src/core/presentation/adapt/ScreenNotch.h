#pragma once

// The notch rule of the adaptation components: a screen counts as notched when its pixel width over
// its pixel height is above 2 or below 0.5 (exactly 2:1 does not count).
bool IsNotchedScreen();
// Screen width over height, in floating point.
float ScreenAspect();
