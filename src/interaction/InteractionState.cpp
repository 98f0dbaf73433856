/*
 * Fetches the toolkit's shared state as a service of the current runtime.
 */
#include "src/interaction/InteractionState.h"

#include "engine/base/Runtime.h"

InteractionState& InteractionState::Get() { return engine::Runtime::Current().Service<InteractionState>(); }
