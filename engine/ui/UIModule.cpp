#include "engine/ui/UIModule.h"

#include <algorithm>
#include <vector>

#include "engine/base/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputDriver.h"
#include "engine/input/Raycaster.h"
#include "engine/object/SceneObject.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RectUtility.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridAdapter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutMark.h"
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

// What a component is to the walks below, as bits. They test every component of every UI object each
// frame, and a failed dynamic_cast is slow, so the answer is kept per registered type.
enum Kind : uint8_t { kCanvas = 1, kGroup = 2, kMask = 4, kRectMask = 8, kGraphic = 16, kReceiver = 32 };

uint8_t Classify(Component* c) {
  uint8_t k = 0;
  if (dynamic_cast<Canvas*>(c)) k |= kCanvas;
  if (dynamic_cast<CanvasGroup*>(c)) k |= kGroup;
  if (dynamic_cast<Mask*>(c)) k |= kMask;
  if (dynamic_cast<RectMask*>(c)) k |= kRectMask;
  if (dynamic_cast<Graphic*>(c)) k |= kGraphic;
  if (dynamic_cast<PointerReceiver*>(c)) k |= kReceiver;
  return k;
}

uint8_t KindsOf(Component* c) {
  const TypeInfo* type = c->GetTypeInfo();
  if (!type) return Classify(c);
  // A slot by the type's address answers at once; the list behind it holds every type met, which
  // grows with the game's types.
  struct Slot {
    const TypeInfo* type = nullptr;
    uint8_t kinds = 0;
  };
  static Slot slots[256];
  Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) >> 4) & 255];
  if (slot.type == type) return slot.kinds;
  static std::vector<std::pair<const TypeInfo*, uint8_t>> known;
  auto it = std::find_if(known.begin(), known.end(), [&](const auto& k) { return k.first == type; });
  if (it == known.end()) it = known.insert(known.end(), {type, Classify(c)});
  slot = {type, it->second};
  return it->second;
}

template <class T>
T* As(Component* c, uint8_t kind) {
  return (KindsOf(c) & kind) ? static_cast<T*>(c) : nullptr;
}

// Whether a screen point lies in a rectangle projected to the screen by an affine view (orthographic
// cameras and the overlay), and which way the rectangle faces.
struct ScreenQuad {
  Vec2 p[4];
  float area2 = 0;  // twice the signed area: negative when seen from behind
  ScreenQuad(const UIRect* r, const Mat4& toScreen) {
    auto w = r->WorldCorners();
    for (int i = 0; i < 4; ++i) p[i] = toScreen.MultiplyPoint(w[static_cast<size_t>(i)]).xy();
    for (int i = 0; i < 4; ++i) {
      Vec2 a = p[i], b = p[(i + 1) % 4];
      area2 += a.x * b.y - b.x * a.y;
    }
  }
  bool Contains(Vec2 q) const {
    if (area2 == 0) return false;
    for (int i = 0; i < 4; ++i) {
      Vec2 a = p[i], b = p[(i + 1) % 4];
      float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
      // Corners run bottom-left, top-left, top-right, bottom-right: clockwise when facing the view.
      if (area2 < 0 ? cross > 0 : cross < 0) return false;
    }
    return true;
  }
};

// Canvases that draw as their own item: roots, and nested canvases that override sorting.
bool IsDrawRoot(const Canvas* c) { return c->IsRootCanvas() || c->overrideSorting; }

bool Live(const Component* c) { return !c->IsDestroyed() && c->Enabled(); }

bool IsOwnDrawRoot(const SceneObject* o) {
  for (auto& c : o->Components())
    if (auto* cv = As<Canvas>(c.get(), kCanvas); cv && Live(cv) && cv->overrideSorting) return true;
  return false;
}

// One pass over an object's live components: what the walks need of it.
struct ObjectScan {
  bool ownRoot = false;  // a canvas here that overrides sorting
  bool canvas = false, receives = false, ignoreReversed = true;
  bool clips = false, showOwn = true;
  float alpha = 1;      // times the groups here
  bool allowed = true;  // rays, after the groups here
  static constexpr size_t kMaxGraphics = 8;
  Graphic* graphics[kMaxGraphics];
  size_t graphicCount = 0;

  ObjectScan(const SceneObject* o, float alphaAbove, bool allowedAbove) : alpha(alphaAbove), allowed(allowedAbove) {
    const Transform* own = o->GetTransform();
    for (auto& ptr : o->Components()) {
      Component* c = ptr.get();
      if (c == own || !Live(c)) continue;
      uint8_t k = KindsOf(c);
      if (k & kCanvas) {
        canvas = true;
        ownRoot = ownRoot || static_cast<Canvas*>(c)->overrideSorting;
      }
      if (k & kReceiver) {
        receives = true;
        ignoreReversed = static_cast<PointerReceiver*>(c)->ignoreReversedGraphics;
      }
      if (k & kGroup) {
        auto* g = static_cast<CanvasGroup*>(c);
        alpha = g->ignoreParentGroups ? g->Alpha() : alpha * g->Alpha();
        allowed = g->ignoreParentGroups ? g->blocksRaycasts : allowed && g->blocksRaycasts;
      }
      if (k & kMask) {
        clips = true;
        showOwn = showOwn && static_cast<Mask*>(c)->showMaskGraphic;
      }
      if (k & kRectMask) clips = true;
      if ((k & kGraphic) && graphicCount < kMaxGraphics) graphics[graphicCount++] = static_cast<Graphic*>(c);
    }
  }
};

void DrawWalk(SceneObject* o, Painter& p, float alpha, bool isRoot) {
  if (o->IsDestroyed() || !o->ActiveInHierarchy()) return;
  ObjectScan scan(o, alpha, true);
  if (!isRoot && scan.ownRoot) return;
  if (scan.alpha <= 0) return;
  if (scan.showOwn)
    for (size_t i = 0; i < scan.graphicCount; ++i) {
      Graphic* g = scan.graphics[i];
      Color color = g->GetColor() * g->Tint();
      color.a *= scan.alpha;
      if (color.a <= 0) continue;
      g->DrawUI(p, color);
    }
  bool pushed = false;
  if (scan.clips)
    if (UIRect* r = o->GetRect()) {
      auto corners = r->WorldCorners();
      p.PushClip(corners.data());
      pushed = true;
    }
  if (!pushed || !p.ClipIsEmpty())
    for (size_t i = 0; i < o->Children().size(); ++i) DrawWalk(o->Children()[i].get(), p, scan.alpha, false);
  if (pushed) p.PopClip();
}

struct RayContext {
  Vec2 screen;
  Camera* camera = nullptr;
  Mat4 toScreen;
  SortingKey key;
  int64_t index = 0;
  std::vector<RaycastHit>* hits = nullptr;
};

void RayWalk(SceneObject* o, RayContext& ctx, bool allowed, bool receives, bool ignoreReversed, bool clipped,
             bool isRoot) {
  if (o->IsDestroyed() || !o->ActiveInHierarchy()) return;
  ObjectScan scan(o, 1, allowed);
  if (!isRoot && scan.ownRoot) return;
  int64_t myIndex = ctx.index++;
  // A canvas here decides anew whether its graphics take rays.
  if (scan.canvas) {
    receives = scan.receives;
    if (scan.receives) ignoreReversed = scan.ignoreReversed;
  }
  if (!clipped && scan.allowed && receives)
    for (size_t i = 0; i < scan.graphicCount; ++i) {
      Graphic* g = scan.graphics[i];
      if (!g->raycastTarget) continue;
      UIRect* r = g->GetRect();
      if (!r) continue;
      ScreenQuad quad(r, ctx.toScreen);
      if ((ignoreReversed && quad.area2 > 0) || !quad.Contains(ctx.screen)) continue;
      // The quick test passed; the graphic has the last word (sprite alpha, for one).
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
  if (scan.clips && !clipped)
    if (UIRect* r = o->GetRect()) childClipped = !ScreenQuad(r, ctx.toScreen).Contains(ctx.screen);
  for (size_t i = 0; i < o->Children().size(); ++i)
    RayWalk(o->Children()[i].get(), ctx, scan.allowed, receives, ignoreReversed, childClipped, false);
}

// Numbers the draw order of the canvas tree under o in each object's canvas mark, with stamp; what is
// not drawn (inactive, under a nested canvas of its own) is left out.
void NumberWalk(const SceneObject* o, uint64_t stamp, int64_t& next, bool isRoot) {
  if (o->IsDestroyed() || !o->ActiveInHierarchy()) return;
  if (!isRoot && IsOwnDrawRoot(o)) return;
  o->CanvasMark() = {stamp, next++};
  for (auto& ch : o->Children()) NumberWalk(ch.get(), stamp, next, false);
}

// The place of target in the draw order of the canvas tree under root: one walk numbers the tree for
// every hit of a ray test. The root is first, and its mark keeps the count: the place of an object the
// walk leaves out is after all it numbered.
int64_t DrawIndex(const SceneObject* root, const SceneObject* target) {
  uint64_t stamp = RayTestStamp();
  if (!stamp || root->CanvasMark().stamp != stamp) {
    if (!stamp) stamp = NewWalkStamp();
    int64_t count = 0;
    NumberWalk(root, stamp, count, true);
    root->CanvasMark() = {stamp, count};
  }
  if (target == root) return 0;
  return target->CanvasMark().stamp == stamp ? target->CanvasMark().index : root->CanvasMark().index;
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

bool HasCanvas(const SceneObject* o) {
  for (auto& c : o->Components())
    if ((KindsOf(c.get()) & kCanvas) && Live(c.get())) return true;
  return false;
}

bool CanvasKey(const SceneObject* object, SortingKey& key) {
  if (!object->GetRect()) return false;
  // Within a ray test the hits under one parent (a pile of pieces) share its canvas and its key:
  // found once, not by a walk up the tree for each.
  struct Shared {
    uint64_t stamp = 0;
    const SceneObject* parent = nullptr;
    const Canvas* root = nullptr;
    SortingKey key;
  };
  static Shared shared;
  const uint64_t stamp = RayTestStamp();
  const SceneObject* parent = object->Parent();
  const bool own = HasCanvas(object);
  const Canvas* root = nullptr;
  if (stamp && !own && parent && shared.stamp == stamp && shared.parent == parent) {
    root = shared.root;
    key = shared.key;
  } else {
    Canvas* c = Canvas::Of(object);
    if (!c) return false;
    root = c->SortingCanvas();
    Camera* cam = nullptr;
    key = BaseKey(root, cam);
    if (stamp && !own) shared = {stamp, parent, root, key};
  }
  key.depth = DrawIndex(root->GetObject(), object);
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
      ctx.toScreen = ctx.camera ? ctx.camera->WorldToScreenMatrix() : Mat4::Identity();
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
  LayoutMark::Register();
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
  Runtime::AddModuleInstaller("engine.ui", [](Runtime& e) {
    UIState& st = e.Service<UIState>();
    st.drawSource = std::make_shared<UIDrawSource>();
    Rendering::AddDrawSource(st.drawSource.get());
    AddRaycaster(e, std::make_shared<UIRaycaster>());
    e.AddHook(FrameStep::Input, [] { Canvas::ForceUpdateCanvases(); });
    // A scene's canvases may come to life before its camera: fit them again once all of it is there.
    Scenes::AddLoadedListener([](Scene*) { Canvas::ForceUpdateCanvases(); });
  });
}

}  // namespace engine
