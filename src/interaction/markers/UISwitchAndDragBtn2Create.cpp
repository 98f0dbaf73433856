/*
 * Registers the marker type by name alone, with no fields.
 */
#include "src/interaction/markers/UISwitchAndDragBtn2Create.h"

void UISwitchAndDragBtn2Create::Register() { TypeRegistry::Get().ComponentType<UISwitchAndDragBtn2Create>("UISwitchAndDragBtn2Create"); }
