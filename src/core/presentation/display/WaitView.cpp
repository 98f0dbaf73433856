#include "src/core/presentation/display/WaitView.h"

#include "src/core/presentation/display/ViewItemDisplay.h"

void WaitView::Show() { GetObject()->GetOrAddComponent<ViewItemDisplay>()->ShowImmediately(); }
void WaitView::Hide() { GetObject()->GetOrAddComponent<ViewItemDisplay>()->HideImmediately(); }
