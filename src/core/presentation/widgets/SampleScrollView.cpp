/*
 * Stacks equal-sized cells in a scroll view and moves it through the vertical scrollbar, where 0
 * is the bottom and 1 the top. The list starts transparent; Init fills it with copies of the
 * source items, or InitWithData moves given items in, and both lay the cells out before ToBottom
 * makes the list visible. ToTop drops to the bottom and records startTime, from which OnFrame
 * works out the glide.
 */
#include "src/core/presentation/widgets/SampleScrollView.h"

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

void SampleScrollView::OnCreated() {
  // So low a start keeps the glide in OnFrame off until ToTop sets a real time.
  startTime = std::numeric_limits<float>::lowest();
  GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
}

void SampleScrollView::OnFirstFrame() { Init(); }

ScrollRect* SampleScrollView::Scroll() const { return GetObject()->GetComponent<ScrollRect>(); }

// Null when there is no scroll view, no viewport or nothing in the viewport, so callers check it.
Transform* SampleScrollView::content() {
  if (!m_content)
    if (ScrollRect* s = Scroll())
      if (UIRect* view = s->viewport.Get(); view && view->ChildCount() > 0) m_content.Reset(view->GetChild(0));
  return m_content.Get();
}

Transform* SampleScrollView::MakeCell(Transform* parent, float width, float height) {
  // InitWithData knows wrapped items by this name, so the two strings must stay the same.
  SceneObject* cell = SceneObject::Create("ButtonPack", parent, true);
  Transform* t = cell->GetTransform();
  t->SetLocalScale({1, 1, 1});
  t->SetLocalPosition({0, 0, 0});
  cell->EnsureRect()->SetSizeDelta({width, height});
  return t;
}

void SampleScrollView::Init() {
  Transform* c = content();
  // Without a live dataParent the cells already in the content are kept and only laid out again.
  if (Transform* data = dataParent.Get(); data && c) {
    // Old cells go at once, so that LayoutCells does not count them, and from the last to the
    // first, so that a removal does not shift the indexes still to come.
    for (int i = c->ChildCount(); i-- > 0;) DestroyNow(c->GetChild(i)->GetObject());
    for (int i = 0; i < data->ChildCount(); ++i) {
      Transform* cell = MakeCell(c, btnWidth, btnHeight);
      SceneObject* copy = CreateCopy(data->GetChild(i)->GetObject(), cell);
      copy->GetTransform()->SetLocalPosition({0, 0, 0});
    }
  }
  LayoutCells();
  // Called by name, so the string must match the one in Register.
  CallLater("ToBottom", 0.01f);
}

void SampleScrollView::LayoutCells() {
  Transform* c = content();
  if (!c || !c->AsRect()) return;
  // The cells stack down from the top of the content, which grows to hold them all.
  float y = 0;
  for (int i = 0; i < c->ChildCount(); ++i) {
    UIRect* cell = c->GetChild(i)->GetObject()->EnsureRect();
    // An inactive cell takes no room in the stack.
    if (!c->GetChild(i)->GetObject()->ActiveSelf()) continue;
    float h = cell->SizeDelta().y;
    cell->SetAnchors({0.5f, 1}, {0.5f, 1});
    cell->SetPivot({0.5f, 0.5f});
    // Anchored at the top with a centred pivot, y is the cell's middle: three cells 70 high land
    // at -35, -105 and -175, and the content becomes 210 high.
    cell->SetAnchoredPosition({0, -y - h / 2});
    y += h;
  }
  UIRect* r = c->AsRect();
  r->SetSizeDelta({r->SizeDelta().x, y});
}

void SampleScrollView::InitWithData(const std::vector<Transform*>& items) {
  Transform* c = content();
  for (Transform* item : items) {
    if (!IsAlive(item) || !c) continue;
    // An item that already sits in a cell is left there instead of being wrapped twice.
    if (Transform* p = item->Parent(); p && p->GetObject()->Name() == "ButtonPack") continue;
    Transform* cell = MakeCell(c, btnWidth, btnHeight);
    item->SetParent(cell, true);
    item->SetLocalPosition({0, 0, 0});
  }
  LayoutCells();
  ToBottom();
}

void SampleScrollView::SetValue(float v) {
  if (ScrollRect* s = Scroll())
    if (Scrollbar* bar = s->verticalScrollbar.Get()) bar->SetValue(v);
}

void SampleScrollView::ToBottom() {
  SetValue(0);
  GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
}

void SampleScrollView::ToTop() {
  SetValue(0);
  startTime = static_cast<float>(Clock::Time());
}

void SampleScrollView::OnFrame() {
  auto now = static_cast<float>(Clock::Time());
  // With duration 0.5, a frame 0.25 seconds after the start sets 0.5. A duration of 0 goes
  // straight to 1 and avoids the division.
  if (now <= startTime + duration) SetValue(duration > 0 ? (now - startTime) / duration : 1.0f);
  // Any pointer release, not just one over the list, switches the scroll view back on.
  if (Input::AnyPointerUp())
    if (ScrollRect* s = Scroll()) s->SetEnabled(true);
}

void SampleScrollView::Register() {
  using C = SampleScrollView;
  auto& r = TypeRegistry::Get();
  r.ComponentType<C>("SampleScrollView")
      .Field("m_content", &C::m_content)
      .Field("dataParent", &C::dataParent)
      .Field("btnWidth", &C::btnWidth)
      .Field("btnHeight", &C::btnHeight)
      .Field("duration", &C::duration)
      .Method("Init", &C::Init)
      .Method("ToBottom", &C::ToBottom)
      .Method("ToTop", &C::ToTop);
  r.ComponentType<SampleScrollViewButton>("SampleScrollViewButton");
}
