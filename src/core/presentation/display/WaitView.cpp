/*
 * Both calls fetch the ViewItemDisplay on this object, adding one if it is absent, so either may
 * come first and needs no setup.
 */
#include "src/core/presentation/display/WaitView.h"

#include "src/core/presentation/display/ViewItemDisplay.h"

void WaitView::Show() { GetObject()->GetOrAddComponent<ViewItemDisplay>()->ShowImmediately(); }
void WaitView::Hide() { GetObject()->GetOrAddComponent<ViewItemDisplay>()->HideImmediately(); }

void WaitView::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<WaitView>("WaitView").Method("Show", &WaitView::Show).Method("Hide", &WaitView::Hide);
}
