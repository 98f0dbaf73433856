/*
 * Moves a content rectangle inside a view by drag, wheel, scroll bar or normalized position.
 * UpdateBounds measures both in the view's local space, and CalculateOffset reads those stored
 * bounds to tell how far the content must shift to leave no gap, so the bounds have to be fresh
 * before it is called. Input methods set the content's position, while OnAfterFrame springs back,
 * coasts, takes the drag speed into velocity_, and reports changes to scroll bars and listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RectUtility.h"
#include "engine/time/Clock.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

// How far past the edge to show for a given pull: it grows ever more slowly and stays below the
// view size. In a view of 100, a pull of 100 gives about 35.5.
float RubberDelta(float overStretching, float viewSize) {
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

// A critically damped spring towards target (the standard smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x): smoothTime 0.1 and dt 0.02 give x 0.4 and e of about 0.67.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // True when the step passed the target, from either side: going from 0 to 10, an output of 10.3
  // is set to 10 with velocity 0, so the spring does not swing back.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = dt > 0 ? (output - originalTo) / dt : 0;
  }
  return output;
}

float AxisOf(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
float& AxisRef(Vec2& v, int a) { return a == 0 ? v.x : v.y; }

// 0 with the content's start at the view's, 1 with its end at the view's end.
float NormalizedOn(const Rect& view, const Rect& content, int axis) {
  float viewSize = AxisOf(view.Size(), axis), contentSize = AxisOf(content.Size(), axis);
  float viewMin = AxisOf(view.Min(), axis), contentMin = AxisOf(content.Min(), axis);
  // Content that fits has no range to divide by, so the answer is one end or the other. Otherwise,
  // a view of 0 to 100 with content from -50 to 250 gives 50 / 200 = 0.25.
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / (contentSize - viewSize);
}

}  // namespace

UIRect* ScrollRect::ViewRect() const {
  if (UIRect* v = viewport.Get()) return v;
  return owner_ ? owner_->GetRect() : nullptr;
}

void ScrollRect::UpdateBounds() const {
  UIRect* view = ViewRect();
  UIRect* c = content.Get();
  viewBounds_ = view ? view->GetRect() : Rect{};
  if (!view || !c) {
    contentBounds_ = {};
    return;
  }
  // Going through world corners takes in the content's scale and rotation; the result is the
  // upright box around them in view space.
  auto corners = c->WorldCorners();
  Vec2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 mx{-mn.x, -mn.y};
  for (Vec3 w : corners) {
    Vec2 p = view->InverseTransformPoint(w).xy();
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, grown about its pivot.
  Vec2 size = mx - mn, center = (mn + mx) * 0.5f, pivot = c->Pivot();
  Vec2 excess = viewBounds_.Size() - size;
  // Ungrown, small content would show a gap wherever it lay. View width 100, content 0 to 60 with
  // pivot x 0: the centre moves from 30 to 50 and the box becomes 0 to 100, its left edge unmoved.
  if (excess.x > 0) {
    center.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.width;
  }
  if (excess.y > 0) {
    center.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.height;
  }
  contentBounds_ = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

// Shift that closes the gap left after moving the content by delta; zero on an axis that is
// switched off. With the view from 0 to 100 and the content's left edge at 10, x is -10. The small
// tolerance keeps rounding errors from counting as gaps.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 mn = contentBounds_.Min(), mx = contentBounds_.Max();
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    float maxOffset = viewBounds_.Max().x - mx.x, minOffset = viewBounds_.Min().x - mn.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    float maxOffset = viewBounds_.Max().y - mx.y, minOffset = viewBounds_.Min().y - mn.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  UIRect* c = content.Get();
  if (!c) return;
  Vec2 now = c->AnchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (!(position == now)) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

float ScrollRect::HorizontalNormalizedPosition() const {
  UpdateBounds();
  return NormalizedOn(viewBounds_, contentBounds_, 0);
}

float ScrollRect::VerticalNormalizedPosition() const {
  UpdateBounds();
  return NormalizedOn(viewBounds_, contentBounds_, 1);
}

Vec2 ScrollRect::NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vec2 v) {
  SetHorizontalNormalizedPosition(v.x);
  SetVerticalNormalizedPosition(v.y);
}

namespace {
// Finds where the content's minimum edge must lie and shifts the anchored position by the
// difference. View 0 to 100, content 300 long, value 0.25: the edge goes to 0 - 0.25 * 200 = -50.
// The value is not clamped here. Moves of 0.01 or less are dropped; a real one also stops coasting
// on that axis.
void SetNormalized(UIRect* c, const Rect& view, const Rect& content, int axis, float value,
                   Vec2& velocity) {
  if (!c) return;
  float hidden = AxisOf(content.Size(), axis) - AxisOf(view.Size(), axis);
  float contentMin = AxisOf(view.Min(), axis) - value * hidden;
  Vec2 anchored = c->AnchoredPosition();
  float target = AxisOf(anchored, axis) + contentMin - AxisOf(content.Min(), axis);
  if (std::fabs(AxisOf(anchored, axis) - target) > 0.01f) {
    AxisRef(anchored, axis) = target;
    c->SetAnchoredPosition(anchored);
    AxisRef(velocity, axis) = 0;
  }
}
}  // namespace

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  UpdateBounds();
  SetNormalized(content.Get(), viewBounds_, contentBounds_, 0, v, velocity_);
  UpdateBounds();
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  UpdateBounds();
  SetNormalized(content.Get(), viewBounds_, contentBounds_, 1, v, velocity_);
  UpdateBounds();
}

// Stops coasting before a drag starts; content out of bounds is still brought back, as
// OnAfterFrame acts on the offset too.
void ScrollRect::OnPotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnDragBegin(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !content) return;
  UpdateBounds();
  pointerStartLocal_ = {};
  RectUtility::ScreenPointToLocalPointInRectangle(ViewRect(), data.position, data.PressEventCamera(),
                                                  pointerStartLocal_);
  contentStartPosition_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !IsActiveAndEnabled() || !content) return;
  Vec2 local;
  if (!RectUtility::ScreenPointToLocalPointInRectangle(ViewRect(), data.position, data.PressEventCamera(), local))
    return;
  UpdateBounds();
  // Measured from the drag's start rather than from the last event, so errors do not add up.
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The position is at the edge now; the subtraction lets part of the pull show. In a view of
    // 100, 100 past the left edge gives offset -100 and leaves the content about 35.5 past it.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

// velocity_ is kept, so with inertia on OnAfterFrame can coast at the speed of the drag.
void ScrollRect::OnDragEnd(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !content) return;
  UpdateBounds();
  Vec2 delta = data.scrollDelta;
  delta.y *= -1;  // wheel up moves the content down
  if (vertical && !horizontal) {
    // With one axis on, the stronger wheel direction drives it: a delta of (3, -1) here becomes
    // (0, 3).
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
  SetContentAnchoredPosition(position);
  scrolling_ = true;
}

void ScrollRect::UpdateScrollbars(Vec2 offset) {
  if (Scrollbar* h = horizontalScrollbar.Get()) {
    // The handle shows the visible share: view 100 over content 400 gives 0.25, and being 20 out
    // of bounds shrinks it to 0.2.
    h->SetSize(contentBounds_.width > 0
                   ? Mathf::Clamp01((viewBounds_.width - std::fabs(offset.x)) / contentBounds_.width)
                   : 1.0f);
    // Set without notifying, since the bar's event leads back to SetHorizontalNormalizedPosition
    // and would move the content again.
    h->SetValueWithoutNotify(HorizontalNormalizedPosition());
  }
  if (Scrollbar* v = verticalScrollbar.Get()) {
    v->SetSize(contentBounds_.height > 0
                   ? Mathf::Clamp01((viewBounds_.height - std::fabs(offset.y)) / contentBounds_.height)
                   : 1.0f);
    v->SetValueWithoutNotify(VerticalNormalizedPosition());
  }
}

void ScrollRect::LinkScrollbars() {
  UnlinkScrollbars();
  if (Scrollbar* h = horizontalScrollbar.Get()) {
    // The linked bar is remembered apart from the public field, so the listener can still be
    // removed from it after the field changes.
    linkedH_.Reset(h);
    linkH_ = h->onValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); }, this);
  }
  if (Scrollbar* v = verticalScrollbar.Get()) {
    linkedV_.Reset(v);
    linkV_ = v->onValueChanged.AddListener([this](float x) { SetVerticalNormalizedPosition(x); }, this);
  }
}

void ScrollRect::UnlinkScrollbars() {
  if (Scrollbar* h = linkedH_.Get()) h->onValueChanged.RemoveListener(linkH_);
  if (Scrollbar* v = linkedV_.Get()) v->onValueChanged.RemoveListener(linkV_);
  linkedH_.Reset();
  linkedV_.Reset();
  linkH_ = linkV_ = 0;
}

void ScrollRect::OnEnabled() {
  LinkScrollbars();
  // Makes the next OnAfterFrame refresh the bars without raising onValueChanged.
  hasPrev_ = false;
}

void ScrollRect::OnDisabled() {
  UnlinkScrollbars();
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

void ScrollRect::OnAfterFrame() {
  UIRect* c = content.Get();
  if (!c) return;
  // Scroll bars set in code after enabling still get linked.
  if (linkedH_.Get() != horizontalScrollbar.Get() || linkedV_.Get() != verticalScrollbar.Get()) LinkScrollbars();
  UpdateBounds();
  float dt = Clock::UnscaledDeltaTime();
  Vec2 offset = CalculateOffset({0, 0});
  if (dt > 0 && !dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
    Vec2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
        float speed = AxisOf(velocity_, axis);
        // A longer smoothing time in a frame with wheel input makes the spring yield more to the
        // wheel.
        float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
        AxisRef(position, axis) =
            SmoothDamp(AxisOf(c->AnchoredPosition(), axis), AxisOf(c->AnchoredPosition(), axis) + AxisOf(offset, axis),
                       speed, smooth, dt);
        if (std::fabs(speed) < 1) speed = 0;
        AxisRef(velocity_, axis) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at rate 0.1 a speed
        // of 1000 falls to 100 in one second. Below 1 it is cut to 0, so the content comes to
        // rest.
        AxisRef(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(AxisOf(velocity_, axis)) < 1) AxisRef(velocity_, axis) = 0;
        AxisRef(position, axis) += AxisOf(velocity_, axis) * dt;
      } else {
        AxisRef(velocity_, axis) = 0;
      }
    }
    // Checked after coasting, so that neither speed nor a resized view leaves a gap.
    if (movementType == MovementType::Clamped) {
      offset = CalculateOffset(position - c->AnchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // prevPosition_ still holds the last saved value, so this must run before it is stored below.
    // The blend smooths uneven pointer steps: a dt of 0.02 takes 20% of the new speed.
    Vec2 newVelocity = (c->AnchoredPosition() - prevPosition_) / dt;
    velocity_ = Vec2::Lerp(velocity_, newVelocity, dt * 10);
  }
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(c->AnchoredPosition() == prevPosition_)) {
    UpdateScrollbars(offset);
    if (hasPrev_) onValueChanged.Invoke(NormalizedPosition());
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = c->AnchoredPosition();
    hasPrev_ = true;
  }
  scrolling_ = false;
}

void ScrollRect::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.EnumType<MovementType>("MovementType", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
  r.ComponentType<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Method("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace engine
