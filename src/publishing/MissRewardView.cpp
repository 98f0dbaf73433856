/*
 * Shows and hides a notice through the ViewItemDisplay on its own object, added on first use so
 * that the scene need not carry one. Both ways of hiding act at once.
 */
#include "src/publishing/MissRewardView.h"

#include "engine/ui/Button.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

void MissRewardView::Show() { GetObject()->GetOrAddComponent<ViewItemDisplay>()->ShowImmediately(); }
void MissRewardView::Hide() { HideImmediately(); }
void MissRewardView::HideImmediately() { GetObject()->GetOrAddComponent<ViewItemDisplay>()->HideImmediately(); }

void MissRewardView::OnFirstFrame() {
  // GetChild(0) needs a child; without one, no close listener is added.
  if (GetTransform()->ChildCount() == 0) return;
  if (auto* b = GetTransform()->GetChild(0)->GetObject()->GetComponent<Button>())
    b->onClick.AddListener([this] { Hide(); }, this);
}

void MissRewardView::Register() {
  using C = MissRewardView;
  TypeRegistry::Get()
      .ComponentType<C>("MissRewardView")
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("HideImmediately", &C::HideImmediately);
}
