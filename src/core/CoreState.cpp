/*
 * Fetches the state from the engine runtime that is current at the call.
 */
#include "src/core/CoreState.h"

#include "engine/base/Runtime.h"

CoreState& CoreState::Get() { return engine::Runtime::Current().Service<CoreState>(); }
