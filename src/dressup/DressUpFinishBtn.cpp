/*
 * Counts the system's change events and reveals the button once, while a press calls the system's
 * Finish. Without a DressUpSystemCreate2 on the object or above it, nothing is wired and count
 * stays 0.
 */
#include "src/dressup/DressUpFinishBtn.h"

#include "engine/ui/Button.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/DressUpSystemCreate2.h"

void DressUpFinishBtn::OnFirstFrame() {
  count = 0;
  isShow = false;
  auto* system = GetObject()->GetComponentInParent<DressUpSystemCreate2>(true);
  if (!system) return;
  Ref<DressUpSystemCreate2> target(system);
  system->dressUpChangeEvent.AddListener([this](std::string, std::string) { OnChange(); }, this);
  GetObject()->GetOrAddComponent<Button>()->onClick.AddListener(
      [target] {
        if (target) target->Finish();
      },
      this);
}

void DressUpFinishBtn::OnChange() {
  ++count;
  // The first two changes leave count at 1 and 2; the third makes it 3 and passes.
  if (count > 2 && !isShow) {
    isShow = true;
    if (auto* v = GetObject()->GetComponent<ViewItemDisplay>()) v->Show();
  }
}

void DressUpFinishBtn::Register() {
  TypeRegistry::Get()
      .ComponentType<DressUpFinishBtn>("DressUpFinishBtn")
      .Field("count", &DressUpFinishBtn::count)
      .Field("isShow", &DressUpFinishBtn::isShow);
}
