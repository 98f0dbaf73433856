/*
 * Moves a list along one scrollbar, horizontal or vertical, and switches its two buttons by the
 * position reached. MoveToTop, MoveToBottom and ToTop leave a run in startValue, endValue and
 * startTime, and OnFrame plays it, so a newer call replaces the one under way. The content, scroll
 * view and scrollbar are looked up on first use and then kept. UpdateItemHeight stands apart from
 * the scrolling and resizes the active entries when it is called.
 */
#include "src/core/presentation/widgets/SampleScrollView2.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

// Keeps OnFrame from gliding before the first move is asked for.
void SampleScrollView2::OnCreated() { startTime = std::numeric_limits<float>::lowest(); }

ScrollRect* SampleScrollView2::scrollRect() {
  if (!m_scrollRect) m_scrollRect.Reset(GetObject()->GetComponent<ScrollRect>());
  return m_scrollRect.Get();
}

Transform* SampleScrollView2::content() {
  if (!m_content)
    if (ScrollRect* s = scrollRect())
      if (UIRect* view = s->viewport.Get(); view && view->ChildCount() > 0) m_content.Reset(view->GetChild(0));
  return m_content.Get();
}

// An assigned scrollbar wins. Otherwise the horizontal flag picks the bar, even if the view
// scrolls vertically too, and the choice is kept afterwards.
Scrollbar* SampleScrollView2::scrollbar() {
  if (!m_scrollbar)
    if (ScrollRect* s = scrollRect()) m_scrollbar = s->horizontal ? s->horizontalScrollbar : s->verticalScrollbar;
  return m_scrollbar.Get();
}

// Without a scrollbar the list counts as standing at 0, its bottom.
float SampleScrollView2::Value() {
  Scrollbar* bar = scrollbar();
  return bar ? bar->Value() : 0.0f;
}

void SampleScrollView2::SetValue(float v) {
  if (Scrollbar* bar = scrollbar()) bar->SetValue(v);
}

void SampleScrollView2::OnFirstFrame() {
  AddPadding();
  Button* top = moveTopBtn.Get();
  Button* bottom = moveBottomBtn.Get();
  // The buttons work as a pair: with one missing, neither is wired here nor switched in OnFrame.
  if (top && bottom) {
    top->onClick.AddListener([this] { MoveToTop(); }, this);
    bottom->onClick.AddListener([this] { MoveToBottom(); }, this);
  }
}

// Adds the padding anew on each call: with padding 10 and a minimum of 70, a cell of 70 becomes
// 80, then 90, while one of 50 is lifted to 70. Cells added after the call stay as they are.
void SampleScrollView2::AddPadding() {
  Transform* c = content();
  if (!c) return;
  for (int i = 0; i < c->ChildCount(); ++i) {
    UIRect* r = c->GetChild(i)->GetObject()->EnsureRect();
    Vec2 size = r->SizeDelta();
    r->SetSizeDelta({size.x, std::max(size.y + padding, btnHeightMin)});
  }
}

void SampleScrollView2::OnFrame() {
  auto now = static_cast<float>(Clock::Time());
  if (now <= startTime + Down2TopDuration) {
    float t = Down2TopDuration > 0 ? (now - startTime) / Down2TopDuration : 1.0f;
    // A move to the bottom from 0.8 stands at 0.4 halfway through. A duration of 0 lands on
    // endValue in a single step.
    SetValue(startValue + (endValue - startValue) * t);
  }
  if (Input::AnyPointerUp())
    if (ScrollRect* s = scrollRect()) s->SetEnabled(true);
  Button* top = moveTopBtn.Get();
  Button* bottom = moveBottomBtn.Get();
  if (top && bottom) {
    float v = Value();
    // The margin hides a button shortly before its end: at 0.97 the top button is off and the
    // bottom one on. SetActive is called only when the state has to change.
    if (top->GetObject()->ActiveSelf() != (v < 0.95f)) top->GetObject()->SetActive(v < 0.95f);
    if (bottom->GetObject()->ActiveSelf() != (v > 0.05f)) bottom->GetObject()->SetActive(v > 0.05f);
  }
}

// Starts from the current position, so a press during a glide carries on from there without a
// jump. The time is the same for a short way as for a long one.
void SampleScrollView2::MoveToTop() {
  startValue = Value();
  endValue = 1;
  startTime = static_cast<float>(Clock::Time());
}

void SampleScrollView2::MoveToBottom() {
  startValue = Value();
  endValue = 0;
  startTime = static_cast<float>(Clock::Time());
}

// Unlike MoveToTop, drops to the bottom first, so the glide covers the whole range.
void SampleScrollView2::ToTop() {
  SetValue(0);
  startValue = 0;
  endValue = 1;
  startTime = static_cast<float>(Clock::Time());
}

void SampleScrollView2::ToBottom() {
  SetValue(0);
  GetObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
}

void SampleScrollView2::ToCenter(float value) { SetValue(value); }

// Adds the display when it is missing, whereas Hide does nothing without one.
void SampleScrollView2::Show() {
  auto* view = GetObject()->GetOrAddComponent<ViewItemDisplay>();
  if (!view->isShowing()) view->Show();
}

void SampleScrollView2::Hide() {
  if (auto* view = GetObject()->GetComponent<ViewItemDisplay>(); view && view->isShowing()) view->Hide();
}

// Gives each active entry at least an equal share of the view's height. In a view 600 high with
// four entries the share is 150, so an entry of 100 grows to 150 and one of 200 stays. With
// autoHeight each entry takes the view's own size delta instead, and the result is false, as it is
// with no content or no entries.
bool SampleScrollView2::UpdateItemHeight() {
  Transform* c = content();
  if (!c) return false;
  // The dress-up entries belong to a floor above; they are found by their registered type name.
  std::vector<SceneObject*> entries;
  // An inactive object cuts off its whole branch. The walk goes on below an entry, so nested
  // entries count as well.
  std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
    if (!o->ActiveInHierarchy()) return;
    if (o->GetComponentByName("DressUpDataItem")) entries.push_back(o);
    for (auto& ch : o->Children())
      if (!ch->IsDestroyed()) walk(ch.get());
  };
  walk(c->GetObject());
  if (entries.empty()) return false;
  UIRect* own = GetObject()->EnsureRect();
  float share = own->Height() / static_cast<float>(entries.size());
  bool raised = false;
  for (SceneObject* e : entries) {
    UIRect* r = e->EnsureRect();
    Vec2 size = r->SizeDelta();
    float h;
    if (autoHeight) {
      h = own->SizeDelta().y;
    } else {
      // Being lifted to the minimum alone does not count as raised.
      h = std::max(r->Height(), btnHeightMin);
      if (h < share) {
        h = share;
        raised = true;
      }
    }
    r->SetSizeDelta({size.x, h});
  }
  return raised;
}

void SampleScrollView2::Register() {
  using C = SampleScrollView2;
  TypeRegistry::Get()
      .ComponentType<C>("SampleScrollView2")
      .Field("m_content", &C::m_content)
      .Field("m_scrollRect", &C::m_scrollRect)
      .Field("m_scrollbar", &C::m_scrollbar)
      .Field("autoWidth", &C::autoWidth)
      .Field("autoHeight", &C::autoHeight)
      .Field("btnWidthMin", &C::btnWidthMin)
      .Field("btnHeightMin", &C::btnHeightMin)
      .Field("padding", &C::padding)
      .Field("startValue", &C::startValue)
      .Field("endValue", &C::endValue)
      .Field("moveTopBtn", &C::moveTopBtn)
      .Field("moveBottomBtn", &C::moveBottomBtn)
      .Field("Down2TopDuration", &C::Down2TopDuration)
      .Method("AddPadding", &C::AddPadding)
      .Method("Show", &C::Show)
      .Method("Hide", &C::Hide)
      .Method("ToBottom", &C::ToBottom)
      .Method("ToTop", &C::ToTop)
      .Method("MoveToBottom", &C::MoveToBottom)
      .Method("MoveToTop", &C::MoveToTop)
      .Method("ToCenter", &C::ToCenter);
}
