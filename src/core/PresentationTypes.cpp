#include "src/core/EngineUse.h"

// Types of the sound facade, the pointer adapters and the presentation layer.
void RegisterPresentationTypes() {}
