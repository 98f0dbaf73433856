/*
 * Hands out the DressupState service held by the current engine Runtime.
 */
#include "src/dressup/DressupState.h"

#include "engine/base/Runtime.h"

DressupState& DressupState::Get() { return engine::Runtime::Current().Service<DressupState>(); }
