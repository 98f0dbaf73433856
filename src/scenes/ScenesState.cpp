/*
 * Fetches the run's shared scene state from the current engine runtime.
 */
#include "src/scenes/ScenesState.h"

#include "engine/base/Runtime.h"

ScenesState& ScenesState::Get() { return engine::Runtime::Current().Service<ScenesState>(); }
