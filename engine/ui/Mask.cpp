/*
 * Registers both clipping components by name; RectMask has no settings, so only Mask lists a
 * field.
 */
#include "engine/ui/Mask.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Mask::Register() { TypeRegistry::Get().ComponentType<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic); }

void RectMask::Register() { TypeRegistry::Get().ComponentType<RectMask>("RectMask"); }

}  // namespace engine
