#pragma once

// Registers the zoom, camera shake and waypoint path types. They stand in the core framework but are
// first needed by the scenes (the map), whose module calls this.
void RegisterMotionTypes();
