/*
 * Logs a line whenever a pointer enters the object, nothing more.
 */
#include "src/interaction/guides/GuideClickPos.h"

void GuideClickPos::OnPointerEnter(PointerEventData&) { Log::Info("Pointer enter"); }

void GuideClickPos::Register() { TypeRegistry::Get().ComponentType<GuideClickPos>("GuideClickPos"); }
