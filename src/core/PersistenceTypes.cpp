#include "src/core/EngineUse.h"

// Types of persistence, language and progress.
void RegisterPersistenceTypes() {}
