/*
 * Collects stateless helpers that show, raise, place, move, turn and scale UI objects. Visibility
 * runs through the object's canvas group and draw order through its own canvas, while movement and
 * scale act on the transform or rectangle. Most overloads funnel into one working version, and the
 * effects build on KillTweens, Fade and FadeImmediate. Methods that answer a Tween give back an
 * empty one when nothing was started, so a caller that waits for completion has to allow for that.
 */
#include "src/core/presentation/anim/MyUGUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/tween/ui/UITweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerReceiver.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MySuperInvoke.h"

namespace {
CanvasGroup* Group(Transform* tran) { return MethodExtensionForEngine::GetOrAddComponent<CanvasGroup>(tran); }
Canvas* OwnCanvas(Transform* tran) { return MethodExtensionForEngine::GetOrAddComponent<Canvas>(tran); }
UIRect* RectOf(Transform* tran) { return IsAlive(tran) ? tran->GetObject()->EnsureRect() : nullptr; }
Transform* TranOf(SceneObject* go) { return IsAlive(go) ? go->GetTransform() : nullptr; }

void FullScreen(Transform* tran, float scale) {
  UIRect* rect = RectOf(tran);
  if (!rect) return;
  // Read before the position is zeroed below, since the children are shifted by it: with the
  // rectangle at (100, 50), a child at (10, 0) ends at (110, 50).
  Vec2 p = rect->AnchoredPosition();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetLocalScale({scale, scale, scale});
  rect->SetAnchoredPosition({0, 0});
  // The children keep their place on screen.
  for (int i = 0; i < rect->ChildCount(); ++i)
    if (UIRect* child = rect->GetChild(i)->AsRect()) child->SetAnchoredPosition(child->AnchoredPosition() + p);
}

// Pixel width and height of the texture of the object's image; false when there is none.
bool ImageSize(UIRect* rect, float& w, float& h) {
  Image* image = rect->GetObject()->GetComponent<Image>();
  if (!image || !image->GetSprite()) return false;
  Rect r = image->GetSprite()->TextureRect();
  w = r.width;
  h = r.height;
  // Both sizes must be positive because the callers divide by one or the other.
  return w > 0 && h > 0;
}

Vec3 AxisOf(Direction direction) {
  switch (direction) {
    case Direction::Left: return {-1, 0, 0};
    case Direction::Right: return {1, 0, 0};
    case Direction::Down: return {0, -1, 0};
    // Up and Null both end here, so a direction that was never set counts as up.
    default: return {0, 1, 0};
  }
}
}  // namespace

void MyUGUI::KillTweens(Transform* target, bool complete) {
  if (!IsAlive(target)) return;
  Tweens::Kill(target, complete);
  // Looks the group up without adding one, unlike Group, as an object without a group has no group
  // tweens to stop.
  if (CanvasGroup* g = target->GetObject()->GetComponent<CanvasGroup>()) Tweens::Kill(g, complete);
}

void MyUGUI::FadeImmediate(Transform* tran, float value) {
  if (CanvasGroup* g = Group(tran)) g->SetAlpha(value);
}
void MyUGUI::FadeImmediate(SceneObject* go, float value) { FadeImmediate(TranOf(go), value); }

Tween MyUGUI::Fade(Transform* tran, float value, float duration) {
  CanvasGroup* g = Group(tran);
  if (!g) return {};
  // A fade cut short jumps to its end before the new one starts: a fade-out begun while a fade-in
  // to 1 stands at 0.4 starts from 1.
  Tweens::Kill(g, true);
  return Tweens::Fade(g, value, duration);
}
Tween MyUGUI::Fade(SceneObject* go, float value, float duration) { return Fade(TranOf(go), value, duration); }
Tween MyUGUI::Fade(SceneObject* go, bool isDisplay, float duration) {
  return Fade(TranOf(go), isDisplay ? 1.0f : 0.0f, duration);
}
Tween MyUGUI::Fade(Transform* tran, bool isDisplay, float duration) {
  return Fade(tran, isDisplay ? 1.0f : 0.0f, duration);
}

Tween MyUGUI::FadeWithRay(Transform* tran, float value, float duration) {
  CanvasGroup* g = Group(tran);
  if (!g) return {};
  // Ray blocking switches when the fade begins, not when it ends, so an object fading out stops
  // taking taps at once.
  g->blocksRaycasts = value >= 0.5f;
  if (std::fabs(duration) < 0.01f) {
    g->SetAlpha(value);
    return {};
  }
  return Fade(tran, value, duration);
}
Tween MyUGUI::FadeWithRay(Component* component, float value, float duration) {
  return FadeWithRay(IsAlive(component) ? component->GetTransform() : nullptr, value, duration);
}

void MyUGUI::Ray(Transform* tran, bool isDisplay, float) {
  if (CanvasGroup* g = Group(tran)) g->blocksRaycasts = isDisplay;
}

void MyUGUI::TakeNoTaps(Transform* tran) { Ray(tran, false); }

void MyUGUI::DisplayTran(Transform* tran, bool isDisplay) {
  CanvasGroup* g = Group(tran);
  if (!g) return;
  g->SetAlpha(isDisplay ? 1.0f : 0.0f);
  g->blocksRaycasts = isDisplay;
}

bool MyUGUI::IsDisplay(Transform* tran) {
  CanvasGroup* g = Group(tran);
  // Exactly 0.5 counts as hidden here, although FadeWithRay lets the same value block rays.
  return g && g->Alpha() > 0.5f;
}

void MyUGUI::ShowItem(Transform* tran, float scaleValue, float time) {
  if (!IsAlive(tran)) return;
  FadeImmediate(tran, 0);
  Fade(tran, 1.0f, 0.5f);
  tran->SetLocalScale({scaleValue, scaleValue, scaleValue});
  // Only the scale follows the time argument; the fade above keeps its fixed half second.
  Tweens::Scale(tran, Vec3::One(), time);
}

void MyUGUI::ToTop(UIRect* rect) { ToTop(static_cast<Transform*>(rect)); }

void MyUGUI::ToTop(Transform* tran) {
  if (Canvas* c = OwnCanvas(tran)) {
    c->overrideSorting = true;
    c->sortingOrder = 88;
  }
}

void MyUGUI::ToTop2(Transform* tran) {
  if (Canvas* c = OwnCanvas(tran)) {
    c->overrideSorting = true;
    // Higher than the 88 of ToTop, so an object raised here sorts above one raised there.
    c->sortingOrder = 102;
  }
}

void MyUGUI::ToNormal(Transform* tran, bool withRay) {
  Canvas* c = OwnCanvas(tran);
  if (!c) return;
  // The canvas stays on the object and merely stops overriding the order, so a later ToTop finds
  // it again.
  c->overrideSorting = false;
  c->sortingOrder = 0;
  if (withRay) MethodExtensionForEngine::GetOrAddComponent<PointerReceiver>(tran);
}

void MyUGUI::ToFullScreen(Transform* tran) { FullScreen(tran, 1); }
void MyUGUI::ToFullScreen(SceneObject* target) { FullScreen(TranOf(target), 1); }
void MyUGUI::ToFullScreen2(Transform* tran) { FullScreen(tran, 1.5f); }
void MyUGUI::ToFullScreen2(SceneObject* target) { FullScreen(TranOf(target), 1.5f); }

void MyUGUI::RectScaleWithWidth(UIRect* rect, float width) {
  float w = 0, h = 0;
  if (!IsAlive(rect)) return;
  if (!ImageSize(rect, w, h)) {
    Log::Warning("MyUGUI.RectScaleWithWidth: no image texture on " + rect->Name());
    return;
  }
  // Keeps the texture's proportions: a 200 by 100 texture at width 300 gets height 300 * 100 / 200
  // = 150.
  rect->SetSizeDelta({width, width * h / w});
}
void MyUGUI::RectScaleWithWidth(Transform* tran, float width) { RectScaleWithWidth(RectOf(tran), width); }

void MyUGUI::RectScaleWithHeight(UIRect* rect, float height) {
  float w = 0, h = 0;
  if (!IsAlive(rect)) return;
  if (!ImageSize(rect, w, h)) {
    Log::Warning("MyUGUI.RectScaleWithHeight: no image texture on " + rect->Name());
    return;
  }
  rect->SetSizeDelta({height * w / h, height});
}
void MyUGUI::RectScaleWithHeight(Transform* tran, float height) { RectScaleWithHeight(RectOf(tran), height); }

void MyUGUI::RectScale(Transform* tran, float maxWidth, float maxHeight) {
  UIRect* rect = RectOf(tran);
  if (!rect || rect->Height() <= 0 || maxHeight <= 0) return;
  // The wider shape is limited by width, the taller by height: a 400 by 200 rectangle in a 300 by
  // 300 box has ratio 2 against 1, so width becomes 300. The choice uses the rectangle's present
  // ratio but the resize uses the texture's, so the result fits the box when the two agree.
  if (rect->Width() / rect->Height() > maxWidth / maxHeight)
    RectScaleWithWidth(rect, maxWidth);
  else
    RectScaleWithHeight(rect, maxHeight);
}

namespace {
Tween MoveWorldX(Transform* tran, float x, float duration) {
  if (duration > 0) return Tweens::MoveX(tran, x, duration).SetEase(Ease::Linear);
  Vec3 p = tran->Position();
  tran->SetPosition({x, p.y, p.z});
  return {};
}
}  // namespace

Tween MyUGUI::MoveToCenter(Transform* tran, float duration) {
  if (!IsAlive(tran)) return {};
  // The x of the topmost transform is taken as the centre, and y and z are left alone.
  return MoveWorldX(tran, tran->Root()->Position().x, duration);
}

Tween MyUGUI::MoveToOutScreen(Transform* tran, float duration, bool isMoveLeft) {
  if (!IsAlive(tran)) return {};
  Transform* root = tran->Root();
  CanvasScaler* scaler = root->GetObject()->GetComponent<CanvasScaler>();
  if (!scaler) {
    Log::Warning("MyUGUI.MoveToOutScreen: no canvas scaler on " + root->Name());
    return {};
  }
  // A full reference width from the root, in world units. With the root at mid-screen the edge is
  // half a width away, so an object centred on its pivot and no wider than the screen ends wholly
  // outside.
  float width = scaler->referenceResolution.x * CoordinateConversion::UIDistance2World;
  return MoveWorldX(tran, root->Position().x + (isMoveLeft ? -width : width), duration);
}

Tween MyUGUI::AnchorMoveTo(UIRect* rect, Vec2 direction, float duration) {
  if (!IsAlive(rect)) return {};
  // The direction is an offset, not a destination: from (10, 0) with (0, 50) the end is (10, 50).
  Vec2 to = rect->AnchoredPosition() + direction;
  if (duration > 0) return Tweens::AnchorMove(rect, to, duration).SetEase(Ease::Linear);
  rect->SetAnchoredPosition(to);
  return {};
}

Tween MyUGUI::AnchorMoveTo(Transform* tran, Vec2 direction, float duration) {
  if (!IsAlive(tran) || !tran->AsRect()) return {};
  return AnchorMoveTo(tran->AsRect(), direction, duration);
}

void MyUGUI::AnchorMoveToWithFade(Transform* tran, Vec2 direction, float duration) {
  if (!IsAlive(tran)) return;
  AnchorMoveTo(tran, direction, duration);
  // The fade fills the last quarter of the move: for 2 seconds it waits 1.5 and fades for 0.5, so
  // both end together.
  MySuperInvoke::Run(tran, 0.75f * duration, [tran, duration] { Fade(tran, 0.0f, 0.25f * duration); });
}

void MyUGUI::AnchorMoveToWithDisplay(Transform* tran, Vec2 direction, float duration, bool returnOriginalPos) {
  if (!IsAlive(tran)) return;
  // Steps back first so that the move ends where the object stood: from (0, 0) with (0, 50) it
  // jumps to (0, -50) and travels back to (0, 0).
  if (returnOriginalPos) AnchorMoveTo(tran, -direction, 0);
  AnchorMoveTo(tran, direction, duration);
  Fade(tran, 1.0f, 0.25f * duration).SetEase(Ease::Linear);
}

void MyUGUI::LookAt(Transform* tran, Transform* target, Direction direction) {
  if (!IsAlive(target)) return;
  LookAt(tran, target->Position(), direction);
}

void MyUGUI::LookAt(Transform* tran, Vec3 targetPos, Direction direction) {
  if (!IsAlive(tran)) return;
  Vec3 d = targetPos - tran->Position();
  // The z difference is dropped so that a target at another depth does not tilt the object out of
  // the screen plane.
  tran->SetRotation(Quat::FromTo(AxisOf(direction), {d.x, d.y, 0}));
}

Tween MyUGUI::PunchRotation(Transform* target) {
  if (!IsAlive(target)) return {};
  // Finishing the running tweens first puts the object at its resting angle. A punch swings around
  // the angle it starts from, so one begun in mid-swing would settle askew. A running fade on the
  // canvas group is finished too.
  KillTweens(target, true);
  return Tweens::PunchRotation(target, {0, 0, 50}, 1.5f, 4, 5).SetEase(Ease::Linear);
}

Tween MyUGUI::Spring(Transform* target, float scaleValue) {
  if (!IsAlive(target)) return {};
  KillTweens(target, true);
  return Tweens::PunchScale(target, {scaleValue, scaleValue, scaleValue}, 0.5f, 4, 5).SetEase(Ease::Linear);
}

Tween MyUGUI::YinZhang(Transform* target, float scaleStart, float scaleEnd, float duration) {
  if (!IsAlive(target)) return {};
  // Stopped without completing, as the scale is overwritten on the next line anyway.
  KillTweens(target, false);
  target->SetLocalScale({scaleStart, scaleStart, scaleStart});
  return Tweens::Scale(target, scaleEnd, duration);
}

Tween MyUGUI::StepRotate(Transform* target, Vec3 difference, float time) {
  float largest = std::max({std::fabs(difference.x), std::fabs(difference.y), std::fabs(difference.z)});
  // At least one step: a zero turn still ends, so callers waiting for the end go on.
  int steps = std::max(1, static_cast<int>(std::ceil(largest / 170.0f)));
  // Must not complete the old tweens: Rotate has already measured the difference from the present
  // angles, and a jump to an end value would make it wrong.
  KillTweens(target, false);
  Vec3 step = difference / static_cast<float>(steps);
  return Tweens::LocalRotate(target, target->LocalEulerAngles() + step, time / static_cast<float>(steps),
                             RotateMode::Fast)
      .SetLoops(steps, LoopType::Incremental)
      .SetEase(Ease::Linear);
}

Tween MyUGUI::Rotate(Transform* target, Vec3 angle, float time) {
  if (!IsAlive(target)) return {};
  // A plain subtraction, not the shortest way: from 350 to 10 the difference is -340, which runs
  // backwards in two steps of 170.
  return StepRotate(target, angle - target->LocalEulerAngles(), time);
}

Tween MyUGUI::RotateAdd(Transform* target, Vec3 angle, float time) {
  if (!IsAlive(target)) return {};
  return StepRotate(target, angle, time);
}

Tween MyUGUI::ScaleAndFade(Transform* target, bool isShow, float duration, Ease ease) {
  if (!IsAlive(target)) return {};
  // Killing without completing also drops the callback of an earlier hide, which would otherwise
  // blank the object just shown.
  KillTweens(target, false);
  if (isShow) {
    target->SetLocalScale({0.1f, 0.1f, 0.1f});
    FadeImmediate(target, 1);
    return Tweens::Scale(target, 1.0f, duration).SetEase(ease);
  }
  Ref<Transform> keep(target);
  // The alpha falls to 0 only after the shrink has ended, so the shrinking stays visible. The ease
  // argument applies to showing only.
  return Tweens::Scale(target, 0.1f, duration).OnComplete(target, [keep] { FadeImmediate(keep.Get(), 0); });
}

void MyUGUI::ScaleFadeWithSpring(Transform* target, bool isShow) {
  if (!IsAlive(target)) return;
  Ref<Transform> keep(target);
  if (isShow) {
    // Showing runs three scales in a chain, each started by the end of the one before: 0.1 to 1 in
    // 0.5 s, up to 1.3 in 0.3 s, back to 1 in 0.2 s, one second in all.
    ScaleAndFade(target, true, 0.5f, Ease::Linear).OnComplete(target, [keep] {
      Tweens::Scale(keep.Get(), 1.3f, 0.3f).OnComplete(keep.Get(), [keep] { Tweens::Scale(keep.Get(), 1.0f, 0.2f); });
    });
    return;
  }
  KillTweens(target, false);
  Tweens::Scale(target, 1.3f, 0.5f).SetEase(Ease::InOutBack).OnComplete(target, [keep] {
    ScaleAndFade(keep.Get(), false, 0.5f, Ease::Linear);
  });
}

float MyUGUI::GetTouchDistance(Transform* tran) {
  // With no pointer held this value is returned, so IsTouch answers false for ordinary distances.
  float nearest = std::numeric_limits<float>::max();
  if (!IsAlive(tran)) return nearest;
  for (const PointerState& p : Input::Pointers())
    if (p.held)
      nearest = std::min(nearest, Vec2::Distance(tran->Position().xy(), CoordinateConversion::Screen2World(p.position).xy()));
  return nearest;
}

bool MyUGUI::IsTouch(Transform* tran, float distance) {
  // GetTouchDistance measures in world units, so the limit is converted before comparing.
  return GetTouchDistance(tran) < distance * CoordinateConversion::UIDistance2World;
}
