/*
 * Registers DragDrawCurve with DragDrawLine as its base, adding no fields.
 */
#include "src/interaction/tracing/DragDrawCurve.h"

void DragDrawCurve::Register() { TypeRegistry::Get().ComponentType<DragDrawCurve, DragDrawLine>("DragDrawCurve"); }
