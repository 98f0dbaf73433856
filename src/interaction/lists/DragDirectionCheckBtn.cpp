/*
 * Judges the direction of a press once and tells the listeners of that direction. OnCreated notes
 * which axes the enclosing list scrolls, OnPress arms the check and keeps the start point, and
 * OnFrame measures the finger against it until Judge gives a verdict. The verdict disarms the
 * check, runs the listeners and locks the list's other axis; the frame that finds the finger up
 * unlocks it.
 */
#include "src/interaction/lists/DragDirectionCheckBtn.h"

#include <cmath>

#include "engine/ui/ScrollRect.h"

void DragDirectionCheckBtn::OnCreated() {
  scrollRect.Reset(GetObject()->GetComponentInParent<ScrollRect>(true));
  if (ScrollRect* s = scrollRect.Get()) {
    checkVertical = s->vertical;
    checkHorizontal = s->horizontal;
  }
}

ListenerId DragDirectionCheckBtn::AddHorizontalListener(std::function<void()> callback, const Object* owner) {
  ++HorizontalEventCount;
  return HorizontalEvent.AddListener(std::move(callback), owner);
}

ListenerId DragDirectionCheckBtn::AddVerticalListener(std::function<void()> callback, const Object* owner) {
  ++VerticalEventCount;
  return VerticalEvent.AddListener(std::move(callback), owner);
}

// Call it once for each id handed out, as the count drops on every call.
void DragDirectionCheckBtn::RemoveHorizontalListener(ListenerId id) {
  HorizontalEvent.RemoveListener(id);
  --HorizontalEventCount;
}

void DragDirectionCheckBtn::RemoveVerticalListener(ListenerId id) {
  VerticalEvent.RemoveListener(id);
  --VerticalEventCount;
}

void DragDirectionCheckBtn::OnPress(PointerEventData& data) {
  mouseMoveCheck = true;
  isPointerDown = true;
  finger_.Take(data);
  mouseStartPos = {data.position.x, data.position.y, 0};
}

int DragDirectionCheckBtn::Judge(Vec2 d, bool firstHorizontal) {
  float ax = std::fabs(d.x), ay = std::fabs(d.y);
  if (ax < 25 && ay < 25) return -1;
  if (d.Length() > 100) return -1;
  float a = firstHorizontal ? 1.0f : 9.0f;
  float b = firstHorizontal ? 9.0f : 1.0f;
  // With firstHorizontal set, across needs ax over nine times ay: (50, 5) gives 50 > 45 and
  // returns 1, while (50, 10) fails both tests and returns 0. With it clear, (10, 50) gives 90 >
  // 50 and returns 1.
  if (ax * a > b * ay) return 1;
  if (ax < ay) return 2;
  return 0;
}

void DragDirectionCheckBtn::OnFrame() {
  if (isPointerDown && !finger_.Held()) {
    isPointerDown = false;
    // Only axes that scrolled at creation come back on, so a list fixed on one axis stays fixed.
    if (ScrollRect* s = scrollRect.Get()) {
      if (checkVertical) s->vertical = true;
      if (checkHorizontal) s->horizontal = true;
    }
  }
  if (!mouseMoveCheck || !isPointerDown) return;
  Vec3 p = finger_.Screen();
  Vec2 d{p.x - mouseStartPos.x, p.y - mouseStartPos.y};
  int verdict = Judge(d, firstHorizontal);
  if (verdict < 0) return;
  // Verdict 0 also ends the check, so a slanted swipe calls no listener and leaves the list as it
  // was.
  mouseMoveCheck = false;
  ScrollRect* s = scrollRect.Get();
  auto lent = finger_.Lend();
  if (verdict == 1) {
    HorizontalEvent.Invoke();
    if (checkVertical && s) s->vertical = false;
  } else if (verdict == 2) {
    VerticalEvent.Invoke();
    if (checkHorizontal && s) s->horizontal = false;
  }
}

void DragDirectionCheckBtn::Register() {
  using C = DragDirectionCheckBtn;
  TypeRegistry::Get()
      .ComponentType<C>("DragDirectionCheckBtn")
      .Field("HorizontalEvent", &C::HorizontalEvent)
      .Field("VerticalEvent", &C::VerticalEvent)
      .Field("HorizontalEventCount", &C::HorizontalEventCount)
      .Field("VerticalEventCount", &C::VerticalEventCount)
      .Field("mouseMoveCheck", &C::mouseMoveCheck)
      .Field("mouseStartPos", &C::mouseStartPos)
      .Field("scrollRect", &C::scrollRect)
      .Field("checkVertical", &C::checkVertical)
      .Field("checkHorizontal", &C::checkHorizontal)
      .Field("firstHorizontal", &C::firstHorizontal)
      .Field("StartDrag", &C::StartDrag)
      .Field("isPointerDown", &C::isPointerDown);
}
