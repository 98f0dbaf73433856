/*
 * Registers the marker by name only, as it has no fields.
 */
#include "src/core/EditorMarkPos.h"

void EditorMarkPos::Register() { TypeRegistry::Get().ComponentType<EditorMarkPos>("EditorMarkPos"); }
