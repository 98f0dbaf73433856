/*
 * Finds the canvas an object belongs to and fits root canvases to the screen or their camera.
 * Nested canvases take camera, render mode and scale from the outermost enabled one, while sorting
 * comes from the nearest that overrides it. Enabled canvases list themselves in the UIState
 * service, and ForceUpdateCanvases lays out that list before refitting objects after a resize.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/base/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/object/Find.h"
#include "engine/object/SceneObject.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIState.h"

namespace engine {
namespace {

Canvas* EnabledCanvasOn(const SceneObject* o) {
  for (auto& c : o->Components())
    if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && !cv->IsDestroyed() && cv->Enabled()) return cv;
  return nullptr;
}

}  // namespace

UIState& CurrentUI() { return Runtime::Current().Service<UIState>(); }

// Begins with the object itself, so an object with an enabled canvas gets its own.
Canvas* Canvas::Of(const SceneObject* o) {
  for (; o; o = o->Parent())
    if (Canvas* c = EnabledCanvasOn(o)) return c;
  return nullptr;
}

// Disabled canvases above do not count, so a nested canvas acts as root while the outer ones are
// off.
bool Canvas::IsRootCanvas() const {
  for (const SceneObject* o = owner_ ? owner_->Parent() : nullptr; o; o = o->Parent())
    if (EnabledCanvasOn(o)) return false;
  return true;
}

const Canvas* Canvas::RootCanvas() const {
  const Canvas* root = this;
  // Climbs to the top without stopping at the first hit, since the last canvas found is the
  // outermost.
  for (const SceneObject* o = owner_ ? owner_->Parent() : nullptr; o; o = o->Parent())
    if (Canvas* c = EnabledCanvasOn(o)) root = c;
  return root;
}

Canvas* Canvas::RootCanvas() { return const_cast<Canvas*>(static_cast<const Canvas*>(this)->RootCanvas()); }

const Canvas* Canvas::SortingCanvas() const {
  const Canvas* c = this;
  // Climbs until a canvas overrides sorting or none is left above; the outermost one then decides,
  // override or not.
  while (!c->overrideSorting) {
    const SceneObject* parent = c->owner_ ? c->owner_->Parent() : nullptr;
    Canvas* up = parent ? Of(parent) : nullptr;
    if (!up) break;
    c = up;
  }
  return c;
}

int Canvas::EffectiveSortingOrder() const { return SortingCanvas()->sortingOrder; }
int Canvas::EffectiveSortingLayer() const { return SortingCanvas()->sortingLayer; }

Camera* Canvas::GetCamera() const {
  const Canvas* root = RootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  // A camera set here counts while its scene is still coming to life (it may be enabled after the canvas).
  if (Camera* c = root->worldCamera.Get(); c && c->Enabled() && c->GetObject()->ActiveSelf()) return c;
  return Camera::Main();
}

RenderMode Canvas::EffectiveRenderMode() const {
  const Canvas* root = RootCanvas();
  // Without a camera to draw through, camera mode falls back to overlay. World space keeps its
  // mode.
  if (root->renderMode == RenderMode::ScreenSpaceCamera && !GetCamera()) return RenderMode::ScreenSpaceOverlay;
  return root->renderMode;
}

float Canvas::ScaleFactor() const { return RootCanvas()->scaleFactor_; }

void Canvas::UpdateLayout() {
  if (!owner_ || !IsRootCanvas()) return;
  UIRect* r = owner_->GetRect();
  if (!r) return;
  RenderMode mode = EffectiveRenderMode();
  if (mode == RenderMode::WorldSpace) {
    // A world-space canvas keeps the size and place it was given.
    scaleFactor_ = 1;
    return;
  }
  Camera* cam = mode == RenderMode::ScreenSpaceCamera ? GetCamera() : nullptr;
  Rect px = cam ? cam->PixelRect()
                : Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  // An empty screen keeps the last layout; the height is also a divisor below.
  if (px.width <= 0 || px.height <= 0) return;
  float scale = 1;
  if (auto* scaler = owner_->GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
    scale = scaler->ComputeScaleFactor(px.Size());
  // Written this way round so that NaN is replaced too.
  if (!(scale > 0)) scale = 1;
  scaleFactor_ = scale;
  // A 1920 x 1080 screen at scale 2 is 960 x 540 canvas units.
  Vec2 size = px.Size() / scale;
  if (!r->HasRootSize() || !(r->Size() == size)) r->SetRootSize(size);

  Vec2 center = px.Center();
  Vec3 worldCenter{center.x, center.y, 0};
  Quat rotation = Quat::Identity();
  float unit = scale;  // world units per canvas unit
  if (cam) {
    worldCenter = cam->ScreenToWorldPoint(Vec3{center.x, center.y, planeDistance});
    rotation = cam->GetTransform()->Rotation();
    // orthographicSize is half the view's height: size 5 over 1000 pixels is 0.01 world units a
    // pixel, or 0.02 a canvas unit at scale 2.
    unit = 2.0f * cam->orthographicSize / px.height * scale;
  }
  // The rect's position is that of its pivot, so a pivot off the middle moves it: pivot (0, 0)
  // puts it half the size left of and below the center.
  Vec2 pv = r->Pivot() - Vec2{0.5f, 0.5f};
  Vec3 position = worldCenter + rotation * Vec3{pv.x * size.x * unit, pv.y * size.y * unit, 0};
  Vec3 scale3{unit, unit, unit};
  Transform* parent = r->Parent();
  if (!parent) {
    if (!(r->LocalPosition() == position)) r->SetLocalPosition(position);
    if (!(r->LocalRotation() == rotation)) r->SetLocalRotation(rotation);
    if (!(r->LocalScale() == scale3)) r->SetLocalScale(scale3);
    return;
  }
  Vec3 ps = parent->LossyScale();
  // Divides out the parent's scale so that the world scale comes to unit; an axis the parent
  // scales to 0 cannot be divided and takes unit itself.
  Vec3 local{ps.x != 0 ? unit / ps.x : unit, ps.y != 0 ? unit / ps.y : unit, ps.z != 0 ? unit / ps.z : unit};
  if (!(r->LocalScale() == local)) r->SetLocalScale(local);
  // World values pass through the parent's transform and come back slightly rounded, so these
  // compare with a tolerance to avoid a write on each update.
  if (!ApproxEqual(r->Position(), position, 1e-6f)) r->SetPosition(position);
  if (Quat::Angle(r->Rotation(), rotation) > 1e-4f) r->SetRotation(rotation);
}

void Canvas::ForceUpdateCanvases() {
  if (!Runtime::HasCurrent()) return;
  auto& list = CurrentUI().canvases;
  for (size_t i = 0; i < list.size(); ++i)
    if (Canvas* c = list[i].Get(); c && c->IsActiveAndEnabled()) c->UpdateLayout();
  // After a resize, what fitted itself to the screen when it started fits itself again, hidden
  // objects too (they show at the new size later).
  struct Seen {
    uint64_t revision = 0;
  };
  Seen& seen = Runtime::Current().Service<Seen>();
  const uint64_t revision = Screen::Revision();
  if (seen.revision == revision) return;
  // Revision 0 means nothing was seen before: the first call only records the screen.
  const bool resized = seen.revision != 0;
  seen.revision = revision;
  if (!resized) return;
  // Collected first and refitted afterwards, as a refit may change the objects being walked; the
  // refs show which are still there.
  std::vector<Ref<Component>> fits;
  ForEachObject(
      [&](SceneObject* o) {
        for (auto& c : o->Components())
          if (!c->IsDestroyed() && c->HasStarted() && dynamic_cast<ScreenFit*>(c.get())) fits.emplace_back(c.get());
        return true;
      },
      true);
  for (Ref<Component>& c : fits)
    if (Component* live = c.Get()) dynamic_cast<ScreenFit*>(live)->RefitToScreen();
}

void Canvas::OnCreated() {
  if (owner_) owner_->EnsureRect();
}

void Canvas::OnEnabled() {
  auto& list = CurrentUI().canvases;
  bool present = false;
  for (auto& r : list) present = present || r.Get() == this;
  if (!present) list.emplace_back(this);
  // Laid out at once, so size and scale are set before the next update of the list.
  UpdateLayout();
}

void Canvas::OnDisabled() {
  // Drops entries whose canvas is gone along with this one.
  std::erase_if(CurrentUI().canvases, [this](const Ref<Canvas>& r) { return !r || r.Get() == this; });
}

void Canvas::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // Each mode has a long and a short name for the same number.
  r.EnumType<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2},
                                        {"Overlay", 0}, {"Camera", 1}, {"World", 2}});
  r.ComponentType<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("sortingLayer", &Canvas::sortingLayer);
}

}  // namespace engine
