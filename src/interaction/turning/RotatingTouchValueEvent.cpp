/*
 * Fades one picture out and another in as the RotatingTouchControl on the same object reports
 * progress. Without that control both pictures are left as they are.
 */
#include "src/interaction/turning/RotatingTouchValueEvent.h"

#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/turning/RotatingTouchControl.h"

void RotatingTouchValueEvent::OnFirstFrame() {
  auto* control = GetObject()->GetComponent<RotatingTouchControl>();
  if (!control) return;
  MyUGUI::FadeImmediate(ToHideItem.Get(), 1);
  MyUGUI::FadeImmediate(ToShowItem.Get(), 0);
  control->ValueChangeEvent.AddListener(
      [this](float v) {
        // The two alphas add up to 1: a completion of 0.3 gives 0.7 and 0.3. The fade lasts no
        // longer than the control's shortest gap between turns.
        MyUGUI::Fade(ToHideItem.Get(), 1 - v, 0.1f);
        MyUGUI::Fade(ToShowItem.Get(), v, 0.1f);
      },
      this);
}

void RotatingTouchValueEvent::Register() {
  auto& r = TypeRegistry::Get();
  r.ComponentType<RotatingTouchValueEvent>("RotatingTouchValueEvent")
      .Field("ToHideItem", &RotatingTouchValueEvent::ToHideItem)
      .Field("ToShowItem", &RotatingTouchValueEvent::ToShowItem)
      .Field("finEvent", &RotatingTouchValueEvent::finEvent)
      .Method("Play", &RotatingTouchValueEvent::Play)
      .Method("Finish", &RotatingTouchValueEvent::Finish);
}
