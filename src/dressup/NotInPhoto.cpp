/*
 * Enters the marker in the type registry; it has no behaviour itself.
 */
#include "src/dressup/NotInPhoto.h"

void NotInPhoto::Register() { TypeRegistry::Get().ComponentType<NotInPhoto>("NotInPhoto"); }
