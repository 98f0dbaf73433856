#pragma once
#include <cstdint>

namespace engine {

// Counts, process-wide, each time a transform is made or its world matrix goes stale. A reader that
// took world placements can tell from one number whether any may have changed since.
uint64_t TransformMoveCount();

}  // namespace engine
