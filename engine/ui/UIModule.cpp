#include "engine/ui/UIModule.h"

#include <vector>

#include "engine/host/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputDriver.h"
#include "engine/input/Raycaster.h"
#include "engine/object/SceneObject.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RectUtility.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridAdapter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerReceiver.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SceneTransition.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Typewriter.h"
#include "engine/ui/UIState.h"

namespace engine {
namespace {

// Canvases that draw as their own item: roots, and nested canvases that override sorting.
bool IsDrawRoot(const Canvas* c) { return c->IsRootCanvas() || c->overrideSorting; }

bool IsOwnDrawRoot(const SceneObject* o) {
  for (auto& c : o->Components())
    if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && !cv->IsDestroyed() && cv->Enabled() && cv->overrideSorting)
      return true;
  return false;
}

bool Live(const Component* c) { return !c->IsDestroyed() && c->Enabled(); }

void DrawWalk(SceneObject* o, Painter& p, float alpha, bool isRoot) {
  if (o->IsDestroyed() || !o->ActiveInHierarchy()) return;
  if (!isRoot && IsOwnDrawRoot(o)) return;
  bool clips = false, showOwn = true;
  for (auto& c : o->Components()) {
    if (!Live(c.get())) continue;
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get()))
      alpha = g->ignoreParentGroups ? g->Alpha() : alpha * g->Alpha();
    else if (auto* m = dynamic_cast<Mask*>(c.get())) {
      clips = true;
      showOwn = showOwn && m->showMaskGraphic;
    } else if (dynamic_cast<RectMask*>(c.get())) {
      clips = true;
    }
  }
  if (alpha <= 0) return;
  if (showOwn)
    for (auto& c : o->Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !Live(g)) continue;
      Color color = g->GetColor() * g->Tint();
      color.a *= alpha;
      if (color.a <= 0) continue;
      g->DrawUI(p, color);
    }
  bool pushed = false;
  if (clips)
    if (UIRect* r = o->GetRect()) {
      auto corners = r->WorldCorners();
      p.PushClip(corners.data());
      pushed = true;
    }
  if (!pushed || !p.ClipIsEmpty())
    for (size_t i = 0; i < o->Children().size(); ++i) DrawWalk(o->Children()[i].get(), p, alpha, false);
  if (pushed) p.PopClip();
}

struct RayContext {
  Vec2 screen;
  Camera* camera = nullptr;
  SortingKey key;
  int64_t index = 0;
  std::vector<RaycastHit>* hits = nullptr;
};

bool FacesAway(const UIRect* r, const Camera* cam) {
  Vec3 view = cam ? cam->GetTransform()->Forward() : Vec3{0, 0, 1};
  return Vec3::Dot(r->Rotation() * Vec3::Forward(), view) < 0;
}

void RayWalk(SceneObject* o, RayContext& ctx, bool allowed, bool receives, bool ignoreReversed, bool clipped,
             bool isRoot) {
  if (o->IsDestroyed() || !o->ActiveInHierarchy()) return;
  if (!isRoot && IsOwnDrawRoot(o)) return;
  int64_t myIndex = ctx.index++;
  bool clips = false;
  for (auto& c : o->Components()) {
    if (!Live(c.get())) continue;
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
      allowed = g->ignoreParentGroups ? g->blocksRaycasts : allowed && g->blocksRaycasts;
    } else if (dynamic_cast<Canvas*>(c.get())) {
      auto* pr = o->GetComponent<PointerReceiver>();
      receives = pr && pr->Enabled();
      if (pr) ignoreReversed = pr->ignoreReversedGraphics;
    } else if (dynamic_cast<Mask*>(c.get()) || dynamic_cast<RectMask*>(c.get())) {
      clips = true;
    }
  }
  if (!clipped && allowed && receives)
    for (auto& c : o->Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !Live(g) || !g->raycastTarget) continue;
      UIRect* r = g->GetRect();
      if (!r || (ignoreReversed && FacesAway(r, ctx.camera))) continue;
      if (!g->HitTest(ctx.screen, ctx.camera)) continue;
      RaycastHit h;
      h.object.Reset(o);
      h.sorting = ctx.key;
      h.sorting.depth = myIndex;
      h.camera.Reset(ctx.camera);
      h.screenPosition = ctx.screen;
      RectUtility::ScreenPointToWorldPointInRectangle(r, ctx.screen, ctx.camera, h.worldPosition);
      h.worldNormal = r->Rotation() * Vec3{0, 0, -1};
      if (ctx.camera)
        h.distance = Vec3::Dot(h.worldPosition - ctx.camera->GetTransform()->Position(),
                               ctx.camera->GetTransform()->Forward());
      ctx.hits->push_back(h);
      break;
    }
  bool childClipped = clipped;
  if (clips && !clipped)
    if (UIRect* r = o->GetRect()) childClipped = !RectUtility::RectangleContainsScreenPoint(r, ctx.screen, ctx.camera);
  for (size_t i = 0; i < o->Children().size(); ++i)
    RayWalk(o->Children()[i].get(), ctx, allowed, receives, ignoreReversed, childClipped, false);
}

// The place of target in the draw order of the canvas tree under o; false while not reached.
bool IndexWalk(const SceneObject* o, const SceneObject* target, int64_t& index, bool isRoot) {
  if (o->IsDestroyed() || !o->ActiveInHierarchy()) return false;
  if (!isRoot && IsOwnDrawRoot(o)) return false;
  if (o == target) return true;
  ++index;
  for (auto& ch : o->Children())
    if (IndexWalk(ch.get(), target, index, false)) return true;
  return false;
}

SortingKey BaseKey(const Canvas* c, Camera*& camera) {
  SortingKey key;
  RenderMode mode = c->EffectiveRenderMode();
  camera = mode == RenderMode::ScreenSpaceOverlay ? nullptr : c->GetCamera();
  key.overlay = mode == RenderMode::ScreenSpaceOverlay;
  key.cameraDepth = camera ? camera->depth : 0;
  key.sortingLayer = c->EffectiveSortingLayer();
  key.sortingOrder = c->EffectiveSortingOrder();
  return key;
}

bool CanvasKey(const SceneObject* object, SortingKey& key) {
  if (!object->GetRect()) return false;
  Canvas* c = Canvas::Of(object);
  if (!c) return false;
  const Canvas* root = c->SortingCanvas();
  Camera* cam = nullptr;
  key = BaseKey(root, cam);
  int64_t index = 0;
  IndexWalk(root->GetObject(), object, index, true);
  key.depth = index;
  return true;
}

}  // namespace

class UIDrawSource : public DrawSource {
 public:
  void CollectDrawItems(std::vector<DrawItem>& out) override {
    Canvas::ForceUpdateCanvases();
    auto& list = CurrentUI().canvases;
    for (size_t i = 0; i < list.size(); ++i) {
      Canvas* c = list[i].Get();
      if (!c || !c->IsActiveAndEnabled() || !IsDrawRoot(c)) continue;
      DrawItem it;
      RenderMode mode = c->EffectiveRenderMode();
      if (mode == RenderMode::WorldSpace) {
        it.world = true;
        it.objectLayer = c->GetObject()->Layer();
      } else if (mode == RenderMode::ScreenSpaceCamera) {
        it.camera = c->GetCamera();
      }
      it.sortingLayer = c->EffectiveSortingLayer();
      it.sortingOrder = c->EffectiveSortingOrder();
      it.sequence = i;
      it.payload = c;
      out.push_back(it);
    }
  }

  void DrawItemNow(const DrawItem& item, Painter& painter) override {
    auto* c = static_cast<Canvas*>(item.payload);
    SceneObject* o = c->GetObject();
    float alpha = o->Parent() ? CanvasGroup::GroupAlpha(o->Parent()) : 1.0f;
    DrawWalk(o, painter, alpha, true);
  }
};

class UIRaycaster : public Raycaster {
 public:
  void Raycast(Vec2 screen, std::vector<RaycastHit>& hits) override {
    auto& list = CurrentUI().canvases;
    for (size_t i = 0; i < list.size(); ++i) {
      Canvas* c = list[i].Get();
      if (!c || !c->IsActiveAndEnabled() || !IsDrawRoot(c)) continue;
      RayContext ctx;
      ctx.screen = screen;
      ctx.hits = &hits;
      ctx.key = BaseKey(c, ctx.camera);
      if (c->EffectiveRenderMode() == RenderMode::WorldSpace && !ctx.camera) continue;
      if (ctx.camera && !ctx.camera->PixelRect().Contains(screen)) continue;
      SceneObject* o = c->GetObject();
      bool allowed = o->Parent() ? CanvasGroup::AllowsRaycasts(o->Parent()) : true;
      RayWalk(o, ctx, allowed, false, true, false, true);
    }
  }
};

void RegisterUITypes() {
  RegisterRenderTypes();
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("engine.ui")) return;
  Canvas::Register();
  CanvasScaler::Register();
  CanvasGroup::Register();
  Graphic::Register();
  Image::Register();
  RawImage::Register();
  Text::Register();
  LayoutElement::Register();
  Selectable::Register();
  Button::Register();
  Toggle::Register();
  Slider::Register();
  Scrollbar::Register();
  ScrollRect::Register();
  Mask::Register();
  RectMask::Register();
  PointerReceiver::Register();
  EventTrigger::Register();
  Typewriter::Register();
  GridAdapterBase::Register();
  SceneTransition::Register();
}

void InstallUIModule() {
  InstallInputModule();
  RegisterUITypes();
  SetCanvasSortingKeyProvider(&CanvasKey);
  Engine::AddModuleInstaller("engine.ui", [](Engine& e) {
    UIState& st = e.Service<UIState>();
    st.drawSource = std::make_shared<UIDrawSource>();
    Rendering::AddDrawSource(st.drawSource.get());
    AddRaycaster(e, std::make_shared<UIRaycaster>());
    e.AddHook(FrameStep::Input, [] { Canvas::ForceUpdateCanvases(); });
  });
}

}  // namespace engine
