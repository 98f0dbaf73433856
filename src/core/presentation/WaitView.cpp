/*
 * Shows and hides without a transition through the object's ViewItemDisplay, which is added when
 * missing.
 */
#include "src/core/presentation/WaitView.h"

#include "src/core/presentation/ViewItemDisplay.h"

void WaitView::Show() { GetObject()->GetOrAddComponent<ViewItemDisplay>()->ShowImmediately(); }
void WaitView::Hide() { GetObject()->GetOrAddComponent<ViewItemDisplay>()->HideImmediately(); }
