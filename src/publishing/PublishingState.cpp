/*
 * Finds the current run's publishing state through the engine runtime.
 */
#include "src/publishing/PublishingState.h"

#include "engine/base/Runtime.h"

PublishingState& PublishingState::Get() { return engine::Runtime::Current().Service<PublishingState>(); }
