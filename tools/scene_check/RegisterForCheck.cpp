/*
 * Forwards to the engine's registration of its core types.
 */
#include "tools/scene_check/RegisterForCheck.h"

#include "engine/host/Engine.h"

void RegisterEverythingForCheck() { engine::RegisterCoreTypes(); }
