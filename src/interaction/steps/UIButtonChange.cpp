/*
 * Walks through viewItems in two stages: Play hides the current item and advances index, then the
 * delayed ShowItem reads index to show the new item. During the 0.8 s between them, index already
 * points at an item not yet shown.
 */
#include "src/interaction/steps/UIButtonChange.h"

#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/steps/UIInteractiveManager.h"

void UIButtonChange::Play() {
  // With 3 items, index 2 stops here, while index -1 passes and leads to the first item with
  // nothing to hide.
  if (index + 1 >= static_cast<int>(viewItems.size())) {
    Log::Info("UIButtonChange: the last item is showing; nothing to change to");
    return;
  }
  if (index >= 0)
    if (ViewItemDisplay* item = viewItems[static_cast<size_t>(index)].Get()) item->Hide();
  ++index;
  CallLater("ShowItem", 0.8f);
}

void UIButtonChange::ShowItem() {
  // Checked again because ShowItem is also registered for calls by name, which bypass the check in
  // Play.
  if (index < 0 || index >= static_cast<int>(viewItems.size())) return;
  ViewItemDisplay* item = viewItems[static_cast<size_t>(index)].Get();
  if (!item) return;
  item->Show();
  if (auto* m = item->GetObject()->GetComponent<UIInteractiveManager>()) m->Play();
}

void UIButtonChange::Register() {
  using C = UIButtonChange;
  TypeRegistry::Get()
      .ComponentType<C>("UIButtonChange")
      .Field("viewItems", &C::viewItems)
      .Field("index", &C::index)
      .Method("Play", &C::Play)
      .Method("ShowItem", &C::ShowItem);
}
