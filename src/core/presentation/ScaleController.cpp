/*
 * Moves a rectangle between two stored states, normal and zoomed, each a scale and an anchored
 * position. ZoomTo tweens there over durationTime and fades the thought bubbles of live levels
 * along with the scale; SetAt jumps there and leaves the bubbles alone. The CurrentValue2 methods
 * go the other way and store the rectangle's present state as one of the two.
 */
#include "src/core/presentation/ScaleController.h"

#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "src/scenes/story/LV4.h"
#include "src/scenes/story/LV7.h"

namespace {
// The thought-bubble panel of a live dress-up level, faded with the zoom.
void FadeBubble(SceneObject* bubble, float alpha, float duration) {
  if (!bubble) return;
  auto* group = bubble->GetComponent<CanvasGroup>();
  if (!group) {
    Log::Warning("ScaleController: thought bubble " + bubble->Name() + " has no canvas group");
    return;
  }
  Tweens::Fade(group, alpha, duration);
}
}  // namespace

void ScaleController::OnFirstFrame() {
  if (!targetRect) targetRect.Reset(GetObject()->GetRect());
}

UIRect* ScaleController::Target() {
  // A call before the first frame (another component's start) still finds the area.
  if (!targetRect) targetRect.Reset(GetObject()->GetRect());
  return targetRect.Get();
}

void ScaleController::ZoomTo(Vec3 scale, Vec3 pos, float bubbleAlpha) {
  UIRect* rect = Target();
  if (!rect) {
    Log::Warning("ScaleController: no rectangle to zoom on " + Name());
    return;
  }
  // The two stored states are compared with each other, not with the current scale. When they are
  // equal there is no zoom, so the bubbles are not faded either.
  if (!ApproxEqual(zoomScale, normalScale)) {
    Tweens::Scale(rect, scale, durationTime);
    if (LV4* lv = LV4::instance.Get()) FadeBubble(lv->xiangfakuang.Get(), bubbleAlpha, durationTime);
    if (LV7* lv = LV7::instance.Get()) FadeBubble(lv->xiangfakuang.Get(), bubbleAlpha, durationTime);
  }
  // Position is judged on its own: equal positions with different scales zoom in place. The z of
  // the stored position is not used.
  if (!ApproxEqual(zoomPos, normalPos)) Tweens::AnchorMove(rect, Vec2(pos.x, pos.y), durationTime);
}

void ScaleController::ToZoom() { ZoomTo(zoomScale, zoomPos, 0); }
void ScaleController::ToNormal() { ZoomTo(normalScale, normalPos, 1); }

void ScaleController::SetAt(Vec3 scale, Vec3 pos) {
  UIRect* rect = Target();
  if (!rect) return;
  rect->SetLocalScale(scale);
  rect->SetAnchoredPosition(Vec2(pos.x, pos.y));
}

void ScaleController::ToZoomImmediate() { SetAt(zoomScale, zoomPos); }
void ScaleController::ToNormalImmediate() { SetAt(normalScale, normalPos); }

bool ScaleController::CaptureCurrent() {
  UIRect* rect = Target();
  if (!rect) return false;
  Vec2 p = rect->AnchoredPosition();
  // An anchored position has two axes, so z is stored as 0.
  lastPos = Vec3(p.x, p.y, 0);
  lastScale = rect->LocalScale();
  return true;
}

void ScaleController::CurrentValue2Zoom() {
  // Without a rectangle the stored state stays unchanged.
  if (!CaptureCurrent()) return;
  zoomPos = lastPos;
  zoomScale = lastScale;
}

void ScaleController::CurrentValue2Normal() {
  if (!CaptureCurrent()) return;
  normalPos = lastPos;
  normalScale = lastScale;
}
