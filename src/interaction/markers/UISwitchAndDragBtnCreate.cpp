/*
 * Registers the marker type by name alone, with no fields.
 */
#include "src/interaction/markers/UISwitchAndDragBtnCreate.h"

void UISwitchAndDragBtnCreate::Register() { TypeRegistry::Get().ComponentType<UISwitchAndDragBtnCreate>("UISwitchAndDragBtnCreate"); }
