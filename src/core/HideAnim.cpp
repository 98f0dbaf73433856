/*
 * Registers the marker under its name, with no fields or methods.
 */
#include "src/core/HideAnim.h"

void HideAnim::Register() { TypeRegistry::Get().ComponentType<HideAnim>("HideAnim"); }
