/*
 * Registers a component type that adds no fields or methods.
 */
#include "src/interaction/Mark.h"

void Mark::Register() { TypeRegistry::Get().ComponentType<Mark>("Mark"); }
