/*
 * Moves a UI rectangle between two stored views, either by tweens or at once. ToZoom and ToNormal
 * go through ZoomTo, which also fades the registered thought bubbles, while the immediate versions
 * go through SetAt and leave the bubbles alone. The CurrentValue2 methods work the other way and
 * store the rectangle's present state as one of the views. Every path gets its rectangle from
 * Target.
 */
#include "src/core/presentation/anim/ScaleController.h"

#include <algorithm>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/CanvasGroup.h"

namespace {
std::vector<ScaleController::BubbleSource>& BubbleSources() {
  // A local static is built on first use, so a source can be added however early the call comes.
  // The list is shared by all controllers.
  static std::vector<ScaleController::BubbleSource> sources;
  return sources;
}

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

void ScaleController::AddBubbleSource(BubbleSource source) {
  auto& sources = BubbleSources();
  // A source added twice is kept once, so repeated type registration does not start two fades on
  // one bubble.
  if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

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
  // Compares the two stored views, not the current scale. When they are equal, as by default,
  // neither the scale nor the bubbles change and only the move below may run.
  if (!ApproxEqual(zoomScale, normalScale)) {
    Tweens::Scale(rect, scale, durationTime);
    // Sources are asked anew on each zoom, so a bubble that appears or goes between zooms is
    // handled.
    for (BubbleSource source : BubbleSources())
      if (SceneObject* bubble = source()) FadeBubble(bubble, bubbleAlpha, durationTime);
  }
  // Decided apart from the scale, so a view pair may differ in position alone. Only x and y are
  // used.
  if (!ApproxEqual(zoomPos, normalPos)) Tweens::AnchorMove(rect, Vec2(pos.x, pos.y), durationTime);
}

// The last argument is the bubble alpha: 0 hides the bubbles in the zoomed view, 1 brings them
// back in ToNormal.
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
  // Anchored positions have two coordinates, so z is stored as 0.
  lastPos = Vec3(p.x, p.y, 0);
  lastScale = rect->LocalScale();
  return true;
}

void ScaleController::CurrentValue2Zoom() {
  // Without a rectangle the stored zoom view stays as it was, rather than taking over old last
  // values.
  if (!CaptureCurrent()) return;
  zoomPos = lastPos;
  zoomScale = lastScale;
}

void ScaleController::CurrentValue2Normal() {
  if (!CaptureCurrent()) return;
  normalPos = lastPos;
  normalScale = lastScale;
}

void ScaleController::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<ScaleController>("ScaleController")
      .Field("normalScale", &ScaleController::normalScale)
      .Field("zoomScale", &ScaleController::zoomScale)
      .Field("normalPos", &ScaleController::normalPos)
      .Field("zoomPos", &ScaleController::zoomPos)
      .Field("targetRect", &ScaleController::targetRect)
      .Field("durationTime", &ScaleController::durationTime)
      .Field("lastPos", &ScaleController::lastPos)
      .Field("lastScale", &ScaleController::lastScale)
      .Method("ToZoom", &ScaleController::ToZoom)
      .Method("ToNormal", &ScaleController::ToNormal)
      .Method("ToZoomImmediate", &ScaleController::ToZoomImmediate)
      .Method("ToNormalImmediate", &ScaleController::ToNormalImmediate)
      .Method("CurrentValue2Zoom", &ScaleController::CurrentValue2Zoom)
      .Method("CurrentValue2Normal", &ScaleController::CurrentValue2Normal)
      .Method("RollBack1Time", &ScaleController::RollBack1Time);
}
