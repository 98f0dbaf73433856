#pragma once

// The step games: fruit cutting, hula hoops, wiring, screws, strokes and the paint bucket.
void RegisterStepGameTypes();
