/*
 * Registers the marker type by name alone, with no fields.
 */
#include "src/interaction/markers/UIInteractiveCreate.h"

void UIInteractiveCreate::Register() { TypeRegistry::Get().ComponentType<UIInteractiveCreate>("UIInteractiveCreate"); }
