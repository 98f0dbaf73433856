/*
 * Turns photo mode opening and closing into showing or hiding the object's item and view displays;
 * whichever of the two is absent is skipped.
 */
#include "src/dressup/DisplayWithSS.h"

#include "src/core/presentation/display/ViewDisplay.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void DisplayWithSS::OnScreenShotEvent(const ScreenShotEvent& e) {
  if (!IsActive) return;
  // With IsSameDisplay set, open shows and close hides; with it clear, the reverse. Any other
  // event name gives false, which hides.
  const bool show = (e.EventName == ScreenShotEvent::kOpen && IsSameDisplay) ||
                    (e.EventName == ScreenShotEvent::kClose && !IsSameDisplay);
  if (auto* item = GetObject()->GetComponent<ViewItemDisplay>()) show ? item->Show() : item->Hide();
  if (auto* view = GetObject()->GetComponent<ViewDisplay>()) show ? view->Show() : view->Hide();
}

void DisplayWithSS::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DisplayWithSS, MyScreenShotEventBase>("DisplayWithSS")
      .Field("IsActive", &DisplayWithSS::IsActive)
      .Field("IsSameDisplay", &DisplayWithSS::IsSameDisplay);
}
