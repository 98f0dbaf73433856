/*
 * Makes Mark known to the type registry; it has no fields.
 */
#include "src/interaction/markers/Mark.h"

void Mark::Register() { TypeRegistry::Get().ComponentType<Mark>("Mark"); }
