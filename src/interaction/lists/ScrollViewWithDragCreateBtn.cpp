/*
 * Shows and hides two kinds of drag list through the ViewItemDisplay on their own object. The
 * second kind also prepares its cells on creation: it finds the content and the cells where none
 * were set, then gives its start and end messages to the ScrollViewDragItem it finds in a cell.
 */
#include "src/interaction/lists/ScrollViewWithDragCreateBtn.h"

#include "engine/ui/ScrollRect.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/lists/ScrollViewDragItem.h"

namespace {

void ShowList(SceneObject* o, bool show) {
  auto* view = o->GetComponent<ViewItemDisplay>();
  if (!view) return;
  if (show)
    view->Show();
  else
    view->Hide();
}

}  // namespace

void ScrollViewWithDragCreateBtn::Play() { ShowList(GetObject(), true); }
void ScrollViewWithDragCreateBtn::Hide() { ShowList(GetObject(), false); }
void ScrollViewWithDragCreateBtn2::Play() { ShowList(GetObject(), true); }
void ScrollViewWithDragCreateBtn2::Hide() { ShowList(GetObject(), false); }

void ScrollViewWithDragCreateBtn2::OnCreated() {
  if (!content)
    if (auto* s = GetObject()->GetComponent<ScrollRect>()) content.Reset(s->content.Get());
  Transform* c = content.Get();
  if (!c) return;
  // Cells already listed are kept; the children of content are taken only when the list is empty,
  // and those added later get no messages.
  if (items.empty())
    for (int i = 0; i < c->ChildCount(); ++i) items.emplace_back(c->GetChild(i)->GetObject());
  for (auto& ref : items) {
    SceneObject* item = ref.Get();
    // A dead entry is passed over silently, while a cell without a ScrollViewDragItem is logged;
    // neither stops the rest from being set up.
    if (!item) continue;
    auto* drag = item->GetComponentInChildren<ScrollViewDragItem>(true);
    if (!drag) {
      Log::Error("ScrollViewWithDragCreateBtn2: the cell " + item->Name() + " holds no ScrollViewDragItem; it is skipped");
      continue;
    }
    drag->dragStartMsg = dragStartMsg;
    drag->dragEndMsg = dragEndMsg;
  }
}

// Registers both types, as ScrollViewWithDragCreateBtn2 declares no Register of its own.
void ScrollViewWithDragCreateBtn::Register() {
  auto& r = TypeRegistry::Get();
  using C = ScrollViewWithDragCreateBtn;
  r.ComponentType<C>("ScrollViewWithDragCreateBtn")
      .Field("triggerGameObject", &C::triggerGameObject)
      .Field("clickMsg", &C::clickMsg)
      .Field("content", &C::content)
      .Field("items", &C::items)
      .Method("Play", &C::Play)
      .Method("Hide", &C::Hide);
  using D = ScrollViewWithDragCreateBtn2;
  r.ComponentType<D>("ScrollViewWithDragCreateBtn2")
      .Field("triggerGameObject", &D::triggerGameObject)
      .Field("clickMsg", &D::clickMsg)
      .Field("content", &D::content)
      .Field("items", &D::items)
      .Field("dragStartMsg", &D::dragStartMsg)
      .Field("dragEndMsg", &D::dragEndMsg)
      .Method("Play", &D::Play)
      .Method("Hide", &D::Hide);
}
