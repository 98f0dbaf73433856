#include "engine/host/desktop/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <tuple>
#include <random>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/device/DesktopPlugin.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/object/Find.h"
#include "engine/object/UIRect.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RectUtility.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutMark.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Below this a graphic counts as not drawn.
constexpr float kSeen = 0.02f;
// How far a text's letters may stray past their rectangle (accents, descenders): a share of the font
// size, and at least a few units.
constexpr float kTextSlack = 0.12f;
constexpr float kTextSlackMin = 2;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

Rect ScreenRect() { return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return Rect::MinMax({x0, y0}, {x1, y1});
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0 && a.height <= 0) return b;
  return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                      {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
}

bool Empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

bool Live(const Component* c) { return c && !c->IsDestroyed() && c->IsActiveAndEnabled(); }

// A world point of the object's plane to screen pixels: through its canvas's camera for UI, else the
// main camera.
bool ToScreen(const SceneObject* o, Vec3 world, Vec2& out) {
  if (o->GetRect())
    if (Canvas* c = Canvas::Of(o)) {
      Camera* cam = c->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : c->GetCamera();
      out = RectUtility::WorldToScreenPoint(cam, world);
      return true;
    }
  Camera* cam = Camera::Main();
  if (!cam) return false;
  out = cam->WorldToScreenPoint(world).xy();
  return true;
}

bool ScreenBox(const SceneObject* o, const Vec3* corners, int n, Rect& out) {
  Vec2 mn{kInf, kInf}, mx{-kInf, -kInf};
  for (int i = 0; i < n; ++i) {
    Vec2 p;
    if (!ToScreen(o, corners[i], p)) return false;
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  out = Rect::MinMax(mn, mx);
  return true;
}

bool RectOnScreen(const UIRect* r, Rect& out) {
  auto w = r->WorldCorners();
  return ScreenBox(r->GetObject(), w.data(), 4, out);
}

bool IsUnder(const SceneObject* o, const SceneObject* ancestor) {
  for (; o; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}

// The screen area where the object can be seen: what the masks above it let through, and within a
// scroll view's content, its viewport on the screen along the ways it scrolls (what lies further is
// scrolled away, not misplaced).
Rect ClipOf(const SceneObject* o) {
  Rect clip = kEverywhere;
  const Rect screen = ScreenRect();
  for (const SceneObject* p = o->Parent(); p; p = p->Parent()) {
    UIRect* r = p->GetRect();
    if (!r) continue;
    for (auto& c : p->Components()) {
      if (!Live(c.get())) continue;
      Rect box;
      if ((dynamic_cast<Mask*>(c.get()) || dynamic_cast<RectMask*>(c.get())) && RectOnScreen(r, box))
        clip = Intersect(clip, box);
      auto* scroll = dynamic_cast<ScrollRect*>(c.get());
      if (!scroll || !scroll->content || !IsUnder(o, scroll->content->GetObject())) continue;
      if (!RectOnScreen(scroll->viewport ? scroll->viewport.Get() : r, box)) continue;
      if (scroll->horizontal) {
        const float x0 = std::max(box.x, screen.x), x1 = std::min(box.x + box.width, screen.width);
        box.x = x0;
        box.width = std::max(0.0f, x1 - x0);
      }
      if (scroll->vertical) {
        const float y0 = std::max(box.y, screen.y), y1 = std::min(box.y + box.height, screen.height);
        box.y = y0;
        box.height = std::max(0.0f, y1 - y0);
      }
      clip = Intersect(clip, box);
    }
  }
  return clip;
}

float DrawnAlpha(const Graphic* g) {
  return g->GetColor().a * g->Tint().a * CanvasGroup::GroupAlpha(g->GetObject());
}

bool Draws(const Graphic* g) {
  if (!Live(g) || !g->GetCanvas() || DrawnAlpha(g) < kSeen) return false;
  UIRect* r = g->GetRect();
  if (!r || r->Width() <= 0 || r->Height() <= 0) return false;
  if (auto* t = dynamic_cast<const Text*>(g)) return !t->GetText().empty();
  // A fill not begun draws nothing.
  if (auto* i = dynamic_cast<const Image*>(g); i && i->type == ImageType::Filled && i->FillAmount() <= 0) return false;
  return true;
}

bool Draws(const SpriteRenderer* s) { return Live(s) && s->GetSprite() && s->GetColor().a >= kSeen; }

// Whether something of the object's subtree is drawn.
bool Shows(const SceneObject* o) {
  if (o->IsDestroyed() || !o->ActiveInHierarchy()) return false;
  for (auto& c : o->Components()) {
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && Draws(g)) return true;
    if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()); s && Draws(s)) return true;
  }
  for (auto& ch : o->Children())
    if (Shows(ch.get())) return true;
  return false;
}

// Whether a child can press the object: a live component that takes presses, clicks or drags, a
// selectable only while it is interactable.
bool TakesPresses(const SceneObject* o) {
  for (auto& ptr : o->Components()) {
    Component* c = ptr.get();
    if (!Live(c)) continue;
    if (auto* s = dynamic_cast<Selectable*>(c)) {
      if (s->IsInteractable()) return true;
      continue;
    }
    if (dynamic_cast<PressHandler*>(c) || dynamic_cast<ClickHandler*>(c) || dynamic_cast<DragBeginHandler*>(c) ||
        dynamic_cast<DragHandler*>(c))
      return true;
  }
  return false;
}

void RayTargetsBelow(const SceneObject* o, std::vector<Rect>& out) {
  for (auto& ch : o->Children()) {
    if (ch->IsDestroyed() || !ch->ActiveInHierarchy()) continue;
    for (auto& c : ch->Components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && Live(g) && g->raycastTarget && g->GetRect()) {
        Rect r;
        if (RectOnScreen(g->GetRect(), r)) out.push_back(r);
      }
    RayTargetsBelow(ch.get(), out);
  }
}

// Where rays find the object on the screen: its own graphic that takes rays, else those of its
// children (a page of buttons, an item and its icon), else its collider. Empty when nothing of it
// takes rays.
std::vector<Rect> HitParts(const SceneObject* o) {
  std::vector<Rect> parts;
  for (auto& c : o->Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && Live(g) && g->raycastTarget && g->GetRect()) {
      Rect r;
      if (RectOnScreen(g->GetRect(), r)) parts.push_back(r);
      return parts;
    }
  RayTargetsBelow(o, parts);
  if (!parts.empty()) return parts;
  for (auto& c : o->Components())
    if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && Live(col)) {
      Rect b = col->Bounds();
      // Colliders over the screen stand in screen pixels.
      if (SortingKeyOf(o).overlay) {
        parts.push_back(b);
      } else {
        Vec3 corners[2] = {{b.x, b.y, 0}, {b.x + b.width, b.y + b.height, 0}};
        Rect r;
        if (ScreenBox(o, corners, 2, r)) parts.push_back(r);
      }
      break;
    }
  return parts;
}

bool HitArea(const SceneObject* o, Rect& out) {
  std::vector<Rect> parts = HitParts(o);
  if (parts.empty()) return false;
  out = Rect{};
  for (const Rect& r : parts) out = Union(out, r);
  return true;
}

bool CoversScreen(const Rect& r) {
  Rect s = ScreenRect();
  return r.x <= s.x + 2 && r.y <= s.y + 2 && r.x + r.width >= s.width - 2 && r.y + r.height >= s.height - 2;
}

// A drawn panel over the whole screen (a dialog's dim, a loading screen): what lies under it is meant
// to be out of reach and out of sight.
struct Cover {
  SortingKey key;
  const SceneObject* object = nullptr;
};

void CollectCovers(std::vector<Cover>& out) {
  ForEachObject(
      [&](SceneObject* o) {
        for (auto& c : o->Components())
          if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !dynamic_cast<Text*>(g) && Draws(g)) {
            Rect r;
            if (RectOnScreen(g->GetRect(), r) && CoversScreen(Intersect(r, ClipOf(o)))) {
              out.push_back({SortingKeyOf(o), o});
              break;
            }
          }
        return true;
      },
      false);
}

bool Above(const SortingKey& a, const SortingKey& b) {
  RaycastHit x, y;
  x.sorting = a;
  y.sorting = b;
  return IsAbove(x, y);
}

// The covers drawn over the object, its own and those of its children aside.
int CoversAbove(const std::vector<Cover>& covers, const SceneObject* o) {
  const SortingKey key = SortingKeyOf(o);
  return static_cast<int>(std::count_if(covers.begin(), covers.end(), [&](const Cover& c) {
    return !IsUnder(c.object, o) && Above(c.key, key);
  }));
}

std::string Pixels(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

std::string Percent(float share) { return std::to_string(static_cast<int>(std::lround(100 * share))) + " %"; }

float Area(const Rect& r) { return Empty(r) ? 0 : r.width * r.height; }

// A background to press or to drop on (a quarter of the screen or more) is meant to lie under what is
// on it and may run past the edges.
bool IsBackground(const Rect& r) { return Area(r) >= 0.25f * Area(ScreenRect()); }

// How much of the area lies past the screen's edge, as a share of its extent across that edge, and
// which edge; nothing for a pixel or two or a twentieth.
bool PastEdge(const Rect& area, std::string& detail) {
  const Rect s = ScreenRect();
  struct Side {
    const char* name;
    float past, extent;
  };
  const Side sides[] = {{"left", s.x - area.x, area.width},
                        {"right", area.x + area.width - s.width, area.width},
                        {"bottom", s.y - area.y, area.height},
                        {"top", area.y + area.height - s.height, area.height}};
  const Side* worst = nullptr;
  for (const Side& side : sides)
    if (side.extent > 0 && side.past > std::max(3.0f, 0.05f * side.extent) &&
        (!worst || side.past / side.extent > worst->past / worst->extent))
      worst = &side;
  if (!worst) return false;
  detail = Percent(std::min(1.0f, worst->past / worst->extent)) + " of it past the " + worst->name + " edge";
  return true;
}

struct Pressable {
  SceneObject* object = nullptr;
  Rect area;
  SortingKey key;
};

void CheckPresses(SceneObject* o, const std::vector<Cover>& covers, bool bannerShows, float bannerTop,
                  std::vector<Pressable>& answering, std::vector<LayoutFinding>& out) {
  if (!TakesPresses(o) || !CanvasGroup::AllowsRaycasts(o) || !Shows(o)) return;
  Rect area;
  if (!HitArea(o, area)) return;
  const Vec2 centre = area.Center();
  // Scrolled out of its list: out of sight, not out of place.
  const Rect clip = ClipOf(o);
  if (!clip.Contains(centre)) return;
  if (CoversAbove(covers, o) > 0) return;
  const std::string path = ObjectPath(o);
  const Rect screen = ScreenRect();
  if (!screen.Contains(centre)) {
    out.push_back({LayoutKind::kOffScreen, path, "centre at (" + Pixels(centre.x) + ", " + Pixels(centre.y) + ")"});
    return;
  }
  if (std::string past; !IsBackground(area) && PastEdge(Intersect(area, clip), past))
    out.push_back({LayoutKind::kCut, path, past});
  if (bannerShows && centre.y < bannerTop) {
    out.push_back({LayoutKind::kUnderBanner, path, "centre " + Pixels(centre.y) + " px up, the banner " +
                                                        Pixels(bannerTop) + " px high"});
    return;
  }
  // A tap at the centre of the object, or of one of its parts, must reach it or its children; a
  // catcher of taps over the whole screen (a dialogue's "tap to go on", a fade) holds them on purpose.
  std::vector<Rect> parts = HitParts(o);
  if (parts.size() > 1) parts.insert(parts.begin(), area);
  std::vector<RaycastHit> hits;
  std::string reached;
  for (const Rect& part : parts) {
    EventSystem::RaycastAll(part.Center(), hits);
    SceneObject* top = hits.empty() ? nullptr : hits.front().object.Get();
    if (top && IsUnder(top, o)) {
      // Only what shows of it can lie under another: a list's cell scrolled half out of its view is
      // cut there, and nothing lies over the part that is gone.
      answering.push_back({o, Intersect(area, clip), SortingKeyOf(o)});
      return;
    }
    Rect topArea;
    if (top && HitArea(top, topArea) && CoversScreen(topArea)) return;
    if (reached.empty())
      reached = top ? "a tap at its centre reaches " + ObjectPath(top) : "nothing takes a tap at its centre";
  }
  out.push_back({LayoutKind::kCovered, path, reached});
}

// What takes drops: a drop handler, or a trigger on an object that takes no presses (where a dragged
// thing is let go). Cut by the screen's edge, a child cannot reach all of it.
void CheckTarget(SceneObject* o, const std::vector<Cover>& covers, std::vector<LayoutFinding>& out) {
  bool target = false;
  for (auto& c : o->Components()) {
    if (!Live(c.get())) continue;
    if (dynamic_cast<DropHandler*>(c.get())) target = true;
    if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->isTrigger) target = true;
  }
  if (!target || TakesPresses(o)) return;
  Rect area;
  if (!HitArea(o, area) || IsBackground(area)) return;
  const Rect clip = ClipOf(o);
  if (!clip.Contains(area.Center()) || !ScreenRect().Contains(area.Center())) return;
  if (CoversAbove(covers, o) > 0) return;
  if (std::string past; PastEdge(Intersect(area, clip), past))
    out.push_back({LayoutKind::kCut, ObjectPath(o), "a place to drop on, " + past});
}

// Two things to press piled on one another: a fifth or more of the lower one lies under the upper;
// less than that (past a pixel's touch) still overlaps.
void CheckPiles(const std::vector<Pressable>& answering, std::vector<LayoutFinding>& out) {
  for (size_t i = 0; i < answering.size(); ++i) {
    const Pressable& low = answering[i];
    if (IsBackground(low.area)) continue;
    const Pressable* worst = nullptr;
    float share = 0;
    for (size_t j = 0; j < answering.size(); ++j) {
      const Pressable& high = answering[j];
      if (i == j || IsUnder(low.object, high.object) || IsUnder(high.object, low.object)) continue;
      if (!Above(high.key, low.key)) continue;
      const Rect m = Intersect(low.area, high.area);
      if (m.width <= 2 || m.height <= 2) continue;
      const float s = Area(m) / Area(low.area);
      if (s > share) share = s, worst = &high;
    }
    if (!worst || share < 0.01f) continue;
    if (share >= 0.2f)
      out.push_back(
          {LayoutKind::kPiled, ObjectPath(low.object), "a fifth or more of it under " + ObjectPath(worst->object)});
    else
      out.push_back({LayoutKind::kOverlaps, ObjectPath(low.object),
                     Percent(share) + " of it under " + ObjectPath(worst->object)});
  }
}

// The box of a sprite's drawn pixels (alpha a tenth or more) within its rectangle, as shares of it.
Rect InkOf(const Sprite* sprite) {
  const Rect whole{0, 0, 1, 1};
  if (!sprite || sprite->IsPlaceholder() || !sprite->GetTexture()) return whole;
  const Texture& t = *sprite->GetTexture();
  const Rect tr = sprite->TextureRect();
  struct Key {
    uint64_t texture, revision;
    float x, y, w, h;
    bool operator<(const Key& o) const {
      return std::tie(texture, revision, x, y, w, h) < std::tie(o.texture, o.revision, o.x, o.y, o.w, o.h);
    }
  };
  static std::map<Key, Rect> known;
  const Key key{t.InstanceId(), t.Revision(), tr.x, tr.y, tr.width, tr.height};
  if (auto it = known.find(key); it != known.end()) return it->second;
  const int x0 = std::max(0, static_cast<int>(tr.x)), y0 = std::max(0, static_cast<int>(tr.y));
  const int x1 = std::min(t.Width(), static_cast<int>(std::ceil(tr.x + tr.width)));
  const int y1 = std::min(t.Height(), static_cast<int>(std::ceil(tr.y + tr.height)));
  int mx0 = x1, my0 = y1, mx1 = x0 - 1, my1 = y0 - 1;
  const auto& px = t.Pixels();
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (px[static_cast<size_t>(y) * static_cast<size_t>(t.Width()) + static_cast<size_t>(x)].a >= 26) {
        mx0 = std::min(mx0, x), mx1 = std::max(mx1, x), my0 = std::min(my0, y), my1 = std::max(my1, y);
      }
  Rect ink = whole;
  if (mx1 < mx0 || tr.width <= 0 || tr.height <= 0) {
    ink = {0, 0, 0, 0};
  } else {
    ink = Rect::MinMax({(mx0 - tr.x) / tr.width, (my0 - tr.y) / tr.height},
                       {(mx1 + 1 - tr.x) / tr.width, (my1 + 1 - tr.y) / tr.height});
  }
  if (known.size() > 4096) known.clear();
  return known[key] = ink;
}

// The sprite's alpha at a point of its rectangle (shares of it).
float AlphaAt(const Sprite* sprite, Vec2 uv) {
  if (!sprite || sprite->IsPlaceholder() || !sprite->GetTexture()) return 1;
  const Rect tr = sprite->TextureRect();
  const int x = static_cast<int>(tr.x + std::clamp(uv.x, 0.0f, 0.999f) * tr.width);
  const int y = static_cast<int>(tr.y + std::clamp(uv.y, 0.0f, 0.999f) * tr.height);
  return sprite->GetTexture()->GetPixel32(x, y).a / 255.0f;
}

// A picture as it is drawn now: an image, a raw image or a world sprite.
struct Picture {
  SceneObject* object = nullptr;
  const Component* component = nullptr;
  SortingKey key;
  Vec2 corner[4];  // on the screen: bottom-left, top-left, top-right, bottom-right of the drawn rectangle
  Rect box;        // the corners' box, as clipped
  Rect ink;        // the box of its drawn pixels, as clipped
  const Sprite* sprite = nullptr;
  const void* same = nullptr;  // what makes two pictures the same: the sprite, or a raw image's texture
  Rect uv{0, 0, 1, 1};         // of the texture, for raw images
  Color color;
  bool flipX = false, flipY = false;

  // Where a screen point falls in the drawn rectangle (shares of it); false outside it.
  bool Place(Vec2 p, Vec2& uvOut) const {
    const Vec2 e1 = corner[3] - corner[0], e2 = corner[1] - corner[0], d = p - corner[0];
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f) return false;
    uvOut = {(d.x * e2.y - d.y * e2.x) / det, (e1.x * d.y - e1.y * d.x) / det};
    if (flipX) uvOut.x = 1 - uvOut.x;
    if (flipY) uvOut.y = 1 - uvOut.y;
    return uvOut.x >= 0 && uvOut.x <= 1 && uvOut.y >= 0 && uvOut.y <= 1;
  }
  // Whether something of it is drawn at the point: inside its rectangle, and its sprite not clear there.
  bool DrawsAt(Vec2 p) const {
    Vec2 uvAt;
    if (!box.Contains(p) || !Place(p, uvAt)) return false;
    return AlphaAt(sprite, uvAt) * color.a >= 0.1f;
  }
};

bool PictureOf(SceneObject* o, Component* c, Picture& pic) {
  Vec3 world[4];
  Color color;
  if (auto* img = dynamic_cast<Image*>(c); img && Draws(img)) {
    const Rect r = img->DrawRect();
    UIRect* rect = img->GetRect();
    world[0] = rect->TransformPoint({r.x, r.y, 0});
    world[1] = rect->TransformPoint({r.x, r.y + r.height, 0});
    world[2] = rect->TransformPoint({r.x + r.width, r.y + r.height, 0});
    world[3] = rect->TransformPoint({r.x + r.width, r.y, 0});
    pic.sprite = img->GetSprite().get();
    pic.same = pic.sprite;
    color = img->GetColor() * img->Tint();
    color.a = DrawnAlpha(img);
  } else if (auto* raw = dynamic_cast<RawImage*>(c); raw && Draws(raw)) {
    const Rect r = raw->GetRect()->GetRect();
    UIRect* rect = raw->GetRect();
    world[0] = rect->TransformPoint({r.x, r.y, 0});
    world[1] = rect->TransformPoint({r.x, r.y + r.height, 0});
    world[2] = rect->TransformPoint({r.x + r.width, r.y + r.height, 0});
    world[3] = rect->TransformPoint({r.x + r.width, r.y, 0});
    pic.same = raw->GetTexture().get();
    pic.uv = raw->uvRect;
    color = raw->GetColor() * raw->Tint();
    color.a = DrawnAlpha(raw);
  } else if (auto* sr = dynamic_cast<SpriteRenderer*>(c); sr && Draws(sr)) {
    if (!sr->WorldCorners(world)) return false;
    pic.sprite = sr->GetSprite().get();
    pic.same = pic.sprite;
    pic.flipX = sr->flipX;
    pic.flipY = sr->flipY;
    color = sr->GetColor();
  } else {
    return false;
  }
  for (int i = 0; i < 4; ++i)
    if (!ToScreen(o, world[i], pic.corner[i])) return false;
  pic.object = o;
  pic.component = c;
  pic.color = color;
  const Rect clip = ClipOf(o);
  Vec2 mn{kInf, kInf}, mx{-kInf, -kInf};
  for (const Vec2& p : pic.corner) mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)}, mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  pic.box = Intersect(Rect::MinMax(mn, mx), clip);
  // The drawn pixels' box, through the same corners.
  Rect ink = InkOf(pic.sprite);
  if (pic.flipX) ink.x = 1 - ink.x - ink.width;
  if (pic.flipY) ink.y = 1 - ink.y - ink.height;
  const Vec2 e1 = pic.corner[3] - pic.corner[0], e2 = pic.corner[1] - pic.corner[0];
  mn = {kInf, kInf}, mx = {-kInf, -kInf};
  for (Vec2 uvc : {Vec2{ink.x, ink.y}, Vec2{ink.x, ink.y + ink.height}, Vec2{ink.x + ink.width, ink.y},
                   Vec2{ink.x + ink.width, ink.y + ink.height}}) {
    const Vec2 p = pic.corner[0] + e1 * uvc.x + e2 * uvc.y;
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)}, mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  pic.ink = Empty(ink) ? Rect{} : Intersect(Rect::MinMax(mn, mx), clip);
  pic.key = SortingKeyOf(o);
  return true;
}

// Every picture drawn now that a dialog's dim does not hide.
std::vector<Picture> CollectPictures(const std::vector<Cover>& covers) {
  std::vector<Picture> out;
  ForEachObject(
      [&](SceneObject* o) {
        bool any = false;
        for (auto& c : o->Components()) {
          Picture pic;
          if (!PictureOf(o, c.get(), pic) || Empty(pic.box)) continue;
          if (!any && CoversAbove(covers, o) > 0) return true;
          any = true;
          out.push_back(pic);
        }
        return true;
      },
      false);
  return out;
}

// A bar: a slider, a scroll bar, or a filled image (a progress bar's fill).
bool IsBar(const SceneObject* o) {
  for (auto& c : o->Components()) {
    if (!Live(c.get())) continue;
    if (dynamic_cast<Slider*>(c.get()) || dynamic_cast<Scrollbar*>(c.get())) return true;
    if (auto* img = dynamic_cast<Image*>(c.get()); img && img->type == ImageType::Filled) return true;
  }
  return false;
}

// What a picture belongs to, for the reader: the button or the bar it is part of, else itself.
std::string Describe(const SceneObject* o) {
  for (const SceneObject* p = o; p; p = p->Parent()) {
    if (IsBar(p)) return ObjectPath(o) + " (of the bar " + p->Name() + ")";
    for (auto& c : p->Components())
      if (Live(c.get()) && (dynamic_cast<Selectable*>(c.get()) || dynamic_cast<PressHandler*>(c.get()) ||
                            dynamic_cast<ClickHandler*>(c.get())))
        return ObjectPath(o) + " (of the button " + p->Name() + ")";
    if (p->GetComponent<Canvas>()) break;
  }
  return ObjectPath(o);
}

TextStyle StyleOf(const Text& t) {
  TextStyle s;
  s.font = t.font;
  s.fontSize = t.fontSize;
  s.lineSpacing = t.lineSpacing;
  s.alignment = t.alignment;
  s.wrap = t.horizontalOverflow == HorizontalWrapMode::Wrap;
  // Every line, so lines the rectangle would cut count too.
  s.truncate = false;
  return s;
}

struct ShownText {
  SceneObject* object = nullptr;
  Text* text = nullptr;
  std::string path;
  SortingKey key;
  Rect box;                  // on the screen, as clipped
  std::vector<Rect> glyphs;  // on the screen, as clipped
  Color color;               // as drawn, its alpha with the groups'
  float groupAlpha = 1;      // of the canvas groups above it (a fade)
};

// The text's letters as drawn on the screen now; false when none shows.
bool Letters(Text* t, ShownText& s, std::vector<PlacedGlyph>& glyphs) {
  if (!Draws(t)) return false;
  SceneObject* o = t->GetObject();
  UIRect* r = t->GetRect();
  glyphs.clear();
  Fonts::Layout(t->GetText(), StyleOf(*t), r->GetRect(), 1, glyphs);
  if (glyphs.empty()) return false;
  const Rect clip = ClipOf(o);
  s.object = o;
  s.text = t;
  for (auto& g : glyphs) {
    const Rect& q = g.rect;
    Vec3 c[4] = {r->TransformPoint({q.x, q.y, 0}), r->TransformPoint({q.x + q.width, q.y, 0}),
                 r->TransformPoint({q.x, q.y + q.height, 0}), r->TransformPoint({q.x + q.width, q.y + q.height, 0})};
    Rect on;
    if (!ScreenBox(o, c, 4, on)) return false;
    on = Intersect(on, clip);
    if (Empty(on)) continue;
    s.glyphs.push_back(on);
    s.box = Union(s.box, on);
  }
  if (s.glyphs.empty()) return false;
  s.color = t->GetColor() * t->Tint();
  s.color.a = DrawnAlpha(t);
  s.groupAlpha = CanvasGroup::GroupAlpha(o);
  return true;
}

void CheckText(Text* t, const std::vector<Cover>& covers, std::vector<ShownText>& shown,
               std::vector<LayoutFinding>& out) {
  SceneObject* o = t->GetObject();
  std::vector<PlacedGlyph> glyphs;
  ShownText s;
  if (!Letters(t, s, glyphs) || CoversAbove(covers, o) > 0) return;
  const Rect area = t->GetRect()->GetRect();
  Rect ink;
  for (auto& g : glyphs) ink = Union(ink, g.rect);
  s.path = ObjectPath(o);
  const float slack = std::max(kTextSlackMin, kTextSlack * static_cast<float>(t->fontSize));
  const float past = std::max({area.x - ink.x, ink.x + ink.width - area.x - area.width, area.y - ink.y,
                               ink.y + ink.height - area.y - area.height});
  if (past > slack) out.push_back({LayoutKind::kTextPastBox, s.path, "letters " + Pixels(past) + " units past it"});
  const Rect screen = ScreenRect();
  const float off = std::max({screen.x - s.box.x, s.box.x + s.box.width - screen.width, screen.y - s.box.y,
                              s.box.y + s.box.height - screen.height});
  if (off > 1) out.push_back({LayoutKind::kTextPastScreen, s.path, "letters " + Pixels(off) + " px past the edge"});
  s.key = SortingKeyOf(o);
  shown.push_back(std::move(s));
}

// Where each picture and text stands on the screen, by object.
using Boxes = std::map<uint64_t, Rect>;

Boxes BoxesOf(const std::vector<Picture>& pictures, const std::vector<ShownText>& texts) {
  Boxes out;
  for (const Picture& p : pictures) out[p.object->InstanceId()] = Union(out[p.object->InstanceId()], p.box);
  for (const ShownText& t : texts) out[t.object->InstanceId()] = Union(out[t.object->InstanceId()], t.box);
  return out;
}

// Against an earlier look: a picture or a text that has moved since, or has come since, is passing by
// (a bird flying over, a star shooting across, a panel sliding in) rather than lying in its place, and
// covers nothing yet. Without an earlier look everything stands still.
struct Motion {
  const Boxes* before = nullptr;
  Boxes now;

  bool Still(const SceneObject* o) const {
    if (!before) return true;
    auto was = before->find(o->InstanceId());
    auto is = now.find(o->InstanceId());
    if (was == before->end() || is == now.end()) return false;
    const Rect &a = was->second, &b = is->second;
    return std::fabs(a.x - b.x) <= 1 && std::fabs(a.y - b.y) <= 1 && std::fabs(a.width - b.width) <= 1 &&
           std::fabs(a.height - b.height) <= 1;
  }
  // Seen before and now with its middle elsewhere: on its way past (a star flying over, turning as it
  // goes), not growing or fading in its place.
  bool Passing(const SceneObject* o) const {
    if (!before) return false;
    auto was = before->find(o->InstanceId());
    auto is = now.find(o->InstanceId());
    if (was == before->end() || is == now.end()) return false;
    const Vec2 a = was->second.Center(), b = is->second.Center();
    return std::fabs(a.x - b.x) > 2 || std::fabs(a.y - b.y) > 2;
  }
};

// Whether a box meets a letter by more than a pixel's touch.
bool MeetsLetters(const Rect& box, const ShownText& t) {
  if (!box.Overlaps(t.box)) return false;
  for (const Rect& g : t.glyphs) {
    const Rect m = Intersect(box, g);
    if (m.width > 1 && m.height > 1) return true;
  }
  return false;
}

bool GlyphsMeet(const ShownText& a, const ShownText& b) {
  if (!a.box.Overlaps(b.box)) return false;
  for (const Rect& x : a.glyphs)
    if (MeetsLetters(x, b)) return true;
  return false;
}

// Letters on their way (floating bubbles) pass over one another.
void CheckTextsMeet(const std::vector<ShownText>& shown, const Motion& motion, std::vector<LayoutFinding>& out) {
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const ShownText &a = shown[i], &b = shown[j];
      if (IsUnder(a.object, b.object) || IsUnder(b.object, a.object)) continue;
      if (!motion.Still(a.object) || !motion.Still(b.object)) continue;
      if (!GlyphsMeet(a, b)) continue;
      const bool aOnTop = Above(a.key, b.key);
      const ShownText& over = aOnTop ? a : b;
      const ShownText& under = aOnTop ? b : a;
      out.push_back({LayoutKind::kTextOverText, over.path, "over " + under.path});
    }
}

// How long before a check the walk looks where things stand, to tell what moves.
constexpr double kMotionSeconds = 0.25;

// Below this a picture over a text or a face lets it through.
constexpr float kHides = 0.3f;

// A picture drawn over part of a text's letters; the text's own parents (its button's picture) and
// children are its own.
void CheckTextsCovered(const std::vector<ShownText>& shown, const std::vector<Picture>& pictures,
                       const Motion& motion, std::vector<LayoutFinding>& out) {
  for (const ShownText& t : shown)
    for (const Picture& p : pictures) {
      if (p.color.a < kHides || IsUnder(p.object, t.object) || IsUnder(t.object, p.object)) continue;
      if (!motion.Still(p.object) || !motion.Still(t.object)) continue;
      if (!MeetsLetters(p.ink, t) || !Above(p.key, t.key)) continue;
      out.push_back({LayoutKind::kTextCovered, t.path, "under " + Describe(p.object)});
      break;
    }
}

// Whether the object, or what it belongs to below its canvas (an icon's button), takes presses.
bool PartOfPressable(const SceneObject* o) {
  for (; o; o = o->Parent()) {
    if (TakesPresses(o)) return true;
    if (o->GetComponent<Canvas>()) break;
  }
  return false;
}

// A marked object's drawn ink: its own pictures', else its children's.
Rect MarkInk(const SceneObject* o, const std::vector<Picture>& pictures) {
  Rect ink;
  bool own = false;
  for (const Picture& p : pictures)
    if (p.object == o) ink = Union(ink, p.ink), own = true;
  if (!own)
    for (const Picture& p : pictures)
      if (IsUnder(p.object, o)) ink = Union(ink, p.ink);
  return ink;
}

struct GuideMark {
  const SceneObject* object;
  // Each of its pictures apart: arrows set round a face point at it from beside, though their union
  // spans it.
  std::vector<Rect> inks;
  bool hasTarget = false;
  Vec2 target;  // where its step acts, on the screen
};

// The guide's pictures drawn now, with where each one's step acts.
std::vector<GuideMark> CollectGuides(const std::vector<Cover>& covers, const std::vector<Picture>& pictures) {
  std::vector<GuideMark> out;
  ForEachObject(
      [&](SceneObject* o) {
        auto* mark = o->GetComponent<LayoutMark>();
        if (!Live(mark) || mark->kind != LayoutMarkKind::Guide || !Shows(o) || CoversAbove(covers, o) > 0) return true;
        GuideMark g{o, {}};
        for (const Picture& p : pictures)
          if (IsUnder(p.object, o) && p.color.a >= kHides && !Empty(p.ink)) g.inks.push_back(p.ink);
        if (g.inks.empty()) return true;
        Rect at;
        if (mark->target && mark->target->GetObject()->GetRect() && RectOnScreen(mark->target->GetObject()->GetRect(), at))
          g.hasTarget = true, g.target = at.Center();
        out.push_back(g);
        return true;
      },
      false);
  return out;
}

bool UnderGuide(const SceneObject* o, const std::vector<GuideMark>& guides) {
  return std::any_of(guides.begin(), guides.end(), [&](const GuideMark& g) { return IsUnder(o, g.object); });
}

// Whether a box lies over the area by more than a touch: a few pixels each way and a fiftieth of it.
bool LiesOver(const Rect& box, const Rect& area) {
  const Rect m = Intersect(box, area);
  return m.width > 2 && m.height > 2 && Area(m) >= 0.02f * Area(area);
}

// Faces: what is drawn over them that is not the character's own (a thing to press even on its way
// past: the child's finger follows it there), the guide over them, and the screen's edge across them
// or across a picture meant to be seen whole, which has nothing but its own parts over it either. A lit
// tab's list shows.
void CheckMarks(const std::vector<Cover>& covers, const std::vector<Picture>& pictures,
                const std::vector<ShownText>& texts, const Motion& motion, std::vector<LayoutFinding>& out) {
  const std::vector<GuideMark> guides = CollectGuides(covers, pictures);
  ForEachObject(
      [&](SceneObject* o) {
        auto* mark = o->GetComponent<LayoutMark>();
        if (!Live(mark) || mark->kind == LayoutMarkKind::Guide || !Shows(o) || CoversAbove(covers, o) > 0)
          return true;
        const std::string path = ObjectPath(o);
        if (mark->kind == LayoutMarkKind::Tab) {
          const SceneObject* list = mark->target ? mark->target->GetObject() : nullptr;
          if (list && (!Shows(list) || CanvasGroup::GroupAlpha(list) < 0.5f))
            out.push_back({LayoutKind::kTabWithoutList, path, "lit, and its list " + ObjectPath(list) + " does not show"});
          return true;
        }
        const Rect ink = MarkInk(o, pictures);
        if (Empty(ink)) return true;
        const SortingKey key = SortingKeyOf(o);
        const Vec2 centre = ink.Center();
        const bool face = mark->kind == LayoutMarkKind::Face;
        const char* what = face ? "a face, " : "a picture meant to be seen whole, ";
        if (std::string past; ScreenRect().Contains(centre) && PastEdge(ink, past))
          out.push_back({LayoutKind::kCut, path, what + past});
        const SceneObject* own = face && mark->character ? mark->character->GetObject() : o;
        auto over = [&](const SceneObject* other, const Rect& box, const SortingKey& k) {
          if (IsUnder(other, own) || IsUnder(o, other) || UnderGuide(other, guides)) return false;
          if (!motion.Still(other) && !(face && PartOfPressable(other))) return false;
          return LiesOver(box, ink) && Above(k, key);
        };
        const char* kind = face ? LayoutKind::kFaceCovered : LayoutKind::kWholeCovered;
        bool found = false;
        for (const Picture& p : pictures)
          if (p.color.a >= kHides && over(p.object, p.ink, p.key)) {
            out.push_back({kind, path, "under " + Describe(p.object)});
            found = true;
            break;
          }
        for (const ShownText& t : texts)
          if (!found && t.color.a >= kHides && over(t.object, t.box, t.key)) {
            out.push_back({kind, path, "under the text " + t.path});
            break;
          }
        if (!face) return true;
        // The eyes and mouth: the face's middle half each way.
        const Rect middle{ink.x + ink.width / 4, ink.y + ink.height / 4, ink.width / 2, ink.height / 2};
        for (const GuideMark& g : guides) {
          // A guide is never the character's own part, wherever it hangs.
          auto anyOver = [&](const Rect& area) {
            return std::any_of(g.inks.begin(), g.inks.end(), [&](const Rect& r) { return LiesOver(r, area); });
          };
          if (!anyOver(ink)) continue;
          if (g.hasTarget && ink.Contains(g.target)) {
            if (!anyOver(middle)) continue;
            out.push_back({LayoutKind::kGuideOverFace, path,
                           ObjectPath(g.object) + " over its eyes and mouth; it shows a step on the face from beside it"});
          } else {
            out.push_back({LayoutKind::kGuideOverFace, path,
                           ObjectPath(g.object) + " over it, while its step acts elsewhere" +
                               (g.hasTarget ? " (at " + Pixels(g.target.x) + ", " + Pixels(g.target.y) + ")" : "")});
          }
          break;
        }
        return true;
      },
      false);
}

bool SameBox(const Rect& a, const Rect& b) {
  return std::fabs(a.x - b.x) <= 2 && std::fabs(a.y - b.y) <= 2 && std::fabs(a.width - b.width) <= 2 &&
         std::fabs(a.height - b.height) <= 2;
}

bool SameColor(const Color& a, const Color& b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f &&
         std::fabs(a.a - b.a) < 0.02f;
}

// The same picture twice in one place: same sprite (or texture and part of it) and colour, each box
// over most of the other.
void CheckTwice(const std::vector<Picture>& pictures, const Motion& motion, std::vector<LayoutFinding>& out) {
  std::vector<const Picture*> sorted;
  for (const Picture& p : pictures)
    if (p.same && !Empty(p.ink)) sorted.push_back(&p);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Picture* a, const Picture* b) { return a->same < b->same; });
  std::set<const SceneObject*> reported;
  for (size_t i = 0; i < sorted.size(); ++i)
    for (size_t j = i + 1; j < sorted.size() && sorted[j]->same == sorted[i]->same; ++j) {
      const Picture &a = *sorted[i], &b = *sorted[j];
      if (a.object == b.object || !(a.uv == b.uv) || !SameColor(a.color, b.color)) continue;
      if (!motion.Still(a.object) || !motion.Still(b.object)) continue;
      const float m = Area(Intersect(a.ink, b.ink));
      if (m < 0.5f * Area(a.ink) || m < 0.5f * Area(b.ink)) continue;
      const Picture& over = Above(a.key, b.key) ? a : b;
      const Picture& under = &over == &a ? b : a;
      if (!reported.insert(over.object).second) continue;
      out.push_back({LayoutKind::kDrawnTwice, ObjectPath(over.object),
                     "over " + ObjectPath(under.object) + ", " + Percent(m / Area(over.ink)) + " of it"});
    }
}

// A progress fill drawn with nothing of its bar behind it: a filled image (its bar: its parent) or a
// slider's fill (its bar: the slider), and the part of the screen the whole bar spans (the image's
// rectangle, the slider's fill area). Its track is a picture of the bar, or of what holds the bar (a
// tub holding its water), drawn under the fill over half that span or more; a background is no track.
void CheckFills(const std::vector<Picture>& pictures, std::vector<LayoutFinding>& out) {
  auto tracked = [&](const Picture& fill, const SceneObject* bar, const UIRect* spanRect) {
    Rect span;
    if (!spanRect || !RectOnScreen(spanRect, span)) return true;
    span = Intersect(span, ClipOf(fill.object));
    if (Empty(span)) return true;
    return std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) {
      const SceneObject* holder = bar->Parent() ? bar->Parent() : bar;
      return &p != &fill && IsUnder(p.object, holder) && !IsUnder(p.object, fill.object) && p.color.a >= kHides &&
             !IsBackground(p.ink) &&
             Above(fill.key, p.key) && Area(Intersect(p.ink, span)) >= 0.5f * Area(span);
    });
  };
  std::set<const SceneObject*> sliderFills;
  for (const Picture& p : pictures)
    for (const SceneObject* a = p.object->Parent(); a; a = a->Parent())
      if (auto* slider = a->GetComponent<Slider>(); Live(slider) && slider->fillRect &&
                                                    slider->fillRect->GetObject() == p.object) {
        sliderFills.insert(p.object);
        if (!tracked(p, a, p.object->Parent() ? p.object->Parent()->GetRect() : nullptr))
          out.push_back({LayoutKind::kFillWithoutTrack, ObjectPath(p.object),
                         "the fill of the bar " + a->Name() + ", with nothing of the bar behind it"});
        break;
      }
  for (const Picture& p : pictures) {
    auto* img = dynamic_cast<const Image*>(p.component);
    // Nine tenths or more of it reads as the picture itself, not as a stub.
    if (!img || img->type != ImageType::Filled || img->FillAmount() >= 0.9f) continue;
    if (sliderFills.count(p.object) || !p.object->Parent()) continue;
    if (!tracked(p, p.object->Parent(), img->GetRect()))
      out.push_back({LayoutKind::kFillWithoutTrack, ObjectPath(p.object),
                     "filled " + Percent(img->FillAmount()) + ", with nothing of its bar behind it"});
  }
}

// What holds a whole of parts that lie over one another: a character (its face's own parts), a picture
// meant to be seen whole (a window's sky, glow and rainbow).
std::vector<const SceneObject*> Wholes() {
  std::vector<const SceneObject*> out;
  ForEachObject(
      [&](SceneObject* o) {
        auto* mark = o->GetComponent<LayoutMark>();
        if (Live(mark) && mark->kind == LayoutMarkKind::Face) out.push_back(mark->character ? mark->character->GetObject() : o);
        if (Live(mark) && mark->kind == LayoutMarkKind::Whole) out.push_back(o);
        return true;
      },
      false);
  return out;
}

// More than half of a picture, or of a thing to press anything past a touch, behind another that is
// not its own: of the points where it is drawn, the share where the other is drawn over it. A background (a quarter of the screen or more) lies behind
// what is on it; a character's parts lie over one another; what moves passes by; the guide points at
// what it shows, over it.
void CheckBehind(const std::vector<Picture>& pictures, const std::vector<Pressable>& answering,
                 const std::vector<GuideMark>& guides, const Motion& motion, std::vector<LayoutFinding>& out) {
  const std::vector<const SceneObject*> wholes = Wholes();
  auto sameWhole = [&](const SceneObject* a, const SceneObject* b) {
    return std::any_of(wholes.begin(), wholes.end(), [&](const SceneObject* c) { return IsUnder(a, c) && IsUnder(b, c); });
  };
  const float screen = Area(ScreenRect());
  std::set<const SceneObject*> reported;
  for (const Picture& low : pictures) {
    const float area = Area(low.ink);
    if (low.color.a < kHides || area < 64 || area >= 0.25f * screen || !motion.Still(low.object)) continue;
    // A thing to press under another is found by the checks of presses.
    if (reported.count(low.object) || PartOfPressable(low.object)) continue;
    // Where it is drawn: a grid over its ink.
    constexpr int kGrid = 12;
    std::vector<Vec2> drawn;
    for (int i = 0; i < kGrid; ++i)
      for (int j = 0; j < kGrid; ++j) {
        const Vec2 q{low.ink.x + (i + 0.5f) * low.ink.width / kGrid, low.ink.y + (j + 0.5f) * low.ink.height / kGrid};
        if (low.DrawsAt(q)) drawn.push_back(q);
      }
    if (drawn.size() < 8) continue;
    // What lies over it, by the thing it belongs to (a mirror's frame and glass are one mirror).
    std::map<const SceneObject*, std::vector<const Picture*>> over;
    for (const Picture& high : pictures) {
      if (&high == &low || high.color.a < kHides || !Above(high.key, low.key) || !high.ink.Overlaps(low.ink)) continue;
      if (IsUnder(high.object, low.object) || IsUnder(low.object, high.object) || !motion.Still(high.object)) continue;
      // The guide points at what it shows, over it.
      if (UnderGuide(high.object, guides) || sameWhole(low.object, high.object)) continue;
      // The same picture again is drawn twice; one look laid over another of the same place and size
      // (a lid over an eye, a lit tab over its unlit look) is one thing.
      if ((low.same && low.same == high.same && SameColor(low.color, high.color)) || SameBox(low.box, high.box))
        continue;
      const SceneObject* thing = high.object;
      for (const SceneObject* w : wholes)
        if (IsUnder(high.object, w)) thing = w;
      over[thing].push_back(&high);
    }
    const SceneObject* worst = nullptr;
    float share = 0;
    for (const auto& [thing, highs] : over) {
      const auto hidden = std::count_if(drawn.begin(), drawn.end(), [&](Vec2 q) {
        return std::any_of(highs.begin(), highs.end(), [&](const Picture* p) { return p->DrawsAt(q); });
      });
      const float s = static_cast<float>(hidden) / static_cast<float>(drawn.size());
      if (s > share) share = s, worst = thing;
    }
    if (!worst || share <= 0.5f) continue;
    reported.insert(low.object);
    out.push_back({LayoutKind::kBehind, ObjectPath(low.object), Percent(share) + " of it behind " + Describe(worst)});
  }
  // A thing to press that answers a tap shows whole: a picture not its own, and not another thing to
  // press (the checks of presses judge those), lies over none of it past a touch (where both are drawn,
  // at two points or more of a grid over where they meet, and a hundredth of it or more).
  for (const Pressable& press : answering) {
    if (IsBackground(press.area) || !motion.Still(press.object)) continue;
    std::vector<const Picture*> own;
    for (const Picture& p : pictures)
      if (IsUnder(p.object, press.object) && p.color.a >= kHides) own.push_back(&p);
    if (own.empty()) continue;
    const Picture* worst = nullptr;
    float share = 0;
    for (const Picture& high : pictures) {
      if (high.color.a < kHides || IsUnder(high.object, press.object) || IsUnder(press.object, high.object)) continue;
      if (!motion.Still(high.object) || UnderGuide(high.object, guides) || PartOfPressable(high.object)) continue;
      if (IsBackground(high.ink) || !Above(high.key, press.key)) continue;
      const Rect meet = Intersect(high.ink, press.area);
      if (meet.width <= 2 || meet.height <= 2) continue;
      constexpr int kGrid = 8;
      int both = 0;
      for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
          const Vec2 q{meet.x + (i + 0.5f) * meet.width / kGrid, meet.y + (j + 0.5f) * meet.height / kGrid};
          if (high.DrawsAt(q) && std::any_of(own.begin(), own.end(), [&](const Picture* p) { return p->DrawsAt(q); }))
            ++both;
        }
      const float s = static_cast<float>(both) / (kGrid * kGrid) * Area(meet) / Area(press.area);
      if (both >= 2 && s > share) share = s, worst = &high;
    }
    if (!worst || share < 0.01f) continue;
    out.push_back({LayoutKind::kBehind, ObjectPath(press.object),
                   "a thing to press, " + Percent(share) + " of it behind " + Describe(worst->object)});
  }
}

// What the scene draws, its backgrounds aside, leaves a half of the screen bare: across or up, nothing
// reaches more than a twentieth of the screen into it, while no dim or fade lies over the scene. Said
// of the pictures' and words' nearest common parent.
void CheckDrawnInPart(const std::vector<Cover>& covers, const std::vector<Picture>& pictures,
                      const std::vector<ShownText>& texts, std::vector<LayoutFinding>& out) {
  // A dim or a fade over the scene shows only what stands on it.
  const bool dimmed = std::any_of(covers.begin(), covers.end(), [&](const Cover& c) {
    bool hides = false;
    ForEachObject(
        [&](SceneObject* o) {
          hides = hides || (!IsUnder(o, c.object) && Shows(o) && Above(c.key, SortingKeyOf(o)) && !IsUnder(c.object, o));
          return !hides;
        },
        false);
    return hides;
  });
  if (dimmed) return;
  const Rect screen = ScreenRect();
  Rect box;
  const SceneObject* common = nullptr;
  auto take = [&](const SceneObject* o, const Rect& r) {
    if (Empty(r)) return;
    box = Union(box, r);
    if (!common) {
      common = o;
      return;
    }
    while (common && !IsUnder(o, common)) common = common->Parent();
  };
  // Faint counts too: a room fading in is there.
  for (const Picture& p : pictures)
    if (!IsBackground(p.ink)) take(p.object, Intersect(p.ink, screen));
  for (const ShownText& t : texts) take(t.object, Intersect(t.box, screen));
  if (Empty(box) || !common) return;
  const float mx = screen.width / 2, my = screen.height / 2, dx = 0.05f * screen.width, dy = 0.05f * screen.height;
  const char* bare = box.x + box.width < mx + dx ? "right"
                     : box.x > mx - dx           ? "left"
                     : box.y + box.height < my + dy ? "top"
                     : box.y > my - dy              ? "bottom"
                                                    : nullptr;
  if (!bare)
    return;
  out.push_back({LayoutKind::kDrawnInPart, ObjectPath(common),
                 std::string("the ") + bare + " half of the screen is bare: what is drawn lies in " + Pixels(box.x) +
                     " to " + Pixels(box.x + box.width) + " across, " + Pixels(box.y) + " to " +
                     Pixels(box.y + box.height) + " up"});
}

// Relative luminance of an sRGB colour.
float Luminance(float r, float g, float b) {
  auto lin = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}

// Each text against what is drawn behind its letters: a frame drawn with no text in it, nor the
// pictures passing by (a star flying past is gone the next moment; a text's own button moving with it
// stays), and the text's colour laid over
// each pixel behind its letters as its alpha lays it (asShown: as it shows once its fade has ended,
// the groups' fade aside). A text reads when three quarters of those pixels give 3:1 or more.
void CheckContrast(const std::vector<ShownText>& shown, bool asShown, const std::vector<Picture>& pictures,
                   const Motion& motion, std::vector<LayoutFinding>& out) {
  if (shown.empty() || !Rendering::Device()) return;
  std::vector<std::pair<Graphic*, Color>> hidden;
  std::vector<std::pair<SpriteRenderer*, Color>> hiddenSprites;
  auto hide = [](auto* g, auto& list) {
    list.emplace_back(g, g->GetColor());
    Color c = g->GetColor();
    c.a = 0;
    g->SetColor(c);
  };
  ForEachObject(
      [&](SceneObject* o) {
        for (auto* t : o->GetComponents<Text>())
          if (Live(t)) hide(static_cast<Graphic*>(t), hidden);
        return true;
      },
      false);
  for (const Picture& p : pictures) {
    if (!motion.Passing(p.object) || std::any_of(shown.begin(), shown.end(), [&](const ShownText& t) {
          return IsUnder(t.object, p.object) || IsUnder(p.object, t.object);
        }))
      continue;
    for (auto& c : p.object->Components()) {
      if (!Live(c.get()) || dynamic_cast<Text*>(c.get())) continue;
      if (auto* g = dynamic_cast<Graphic*>(c.get())) hide(g, hidden);
      if (auto* r = dynamic_cast<SpriteRenderer*>(c.get())) hide(r, hiddenSprites);
    }
  }
  Texture frame(0, 0);
  const bool drawn = Rendering::ReadScreen(frame);
  for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) it->first->SetColor(it->second);
  for (auto it = hiddenSprites.rbegin(); it != hiddenSprites.rend(); ++it) it->first->SetColor(it->second);
  if (!drawn) return;
  for (const ShownText& s : shown) {
    const float a = asShown && s.groupAlpha > 0 ? std::min(1.0f, s.color.a / s.groupAlpha) : s.color.a;
    if (a < 0.5f) continue;
    std::vector<float> ratios;
    double pixels = 0;
    for (const Rect& g : s.glyphs) pixels += Area(g);
    const int stride = std::max(1, static_cast<int>(std::sqrt(pixels / 4096)));
    for (const Rect& g : s.glyphs) {
      const int x0 = std::max(0, static_cast<int>(g.x)), y0 = std::max(0, static_cast<int>(g.y));
      const int x1 = std::min(frame.Width(), static_cast<int>(std::ceil(g.x + g.width)));
      const int y1 = std::min(frame.Height(), static_cast<int>(std::ceil(g.y + g.height)));
      for (int y = y0; y < y1; y += stride)
        for (int x = x0; x < x1; x += stride) {
          const Color b = frame.GetPixel(x, y);
          const float lb = Luminance(b.r, b.g, b.b);
          const float lf = Luminance(a * s.color.r + (1 - a) * b.r, a * s.color.g + (1 - a) * b.g,
                                     a * s.color.b + (1 - a) * b.b);
          ratios.push_back((std::max(lb, lf) + 0.05f) / (std::min(lb, lf) + 0.05f));
        }
    }
    if (ratios.empty()) continue;
    std::sort(ratios.begin(), ratios.end());
    const float quarter = ratios[ratios.size() / 4];
    if (quarter >= 3) continue;
    const float below = static_cast<float>(std::lower_bound(ratios.begin(), ratios.end(), 3.0f) - ratios.begin()) /
                        static_cast<float>(ratios.size());
    char ratio[16];
    std::snprintf(ratio, sizeof ratio, "%.1f:1", static_cast<double>(ratios[ratios.size() / 2]));
    out.push_back({LayoutKind::kLowContrast, s.path,
                   std::string(ratio) + " against the pixels behind its letters, " + Percent(below) + " of them below 3:1"});
  }
}

void CheckPicture(SceneObject* o, std::vector<LayoutFinding>& out) {
  for (auto& c : o->Components()) {
    const Sprite* sprite = nullptr;
    if (auto* i = dynamic_cast<Image*>(c.get()); i && Draws(i)) sprite = i->GetSprite().get();
    if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()); s && Draws(s)) sprite = s->GetSprite().get();
    if (sprite && sprite->IsPlaceholder())
      out.push_back({LayoutKind::kPlaceholder, ObjectPath(o),
                     "no image for \"" + (sprite->Path().empty() ? sprite->Name() : sprite->Path()) + "\""});
  }
}

// What the checks of texts see: every text shown, the pictures, the dims.
struct TextScan {
  std::vector<Cover> covers;
  std::vector<ShownText> texts;
  std::vector<Picture> pictures;
};

// The checks of texts alone, for the words chosen (transient words while shown), the contrast of
// those measure lets through, against an earlier look (before) for what moves; where things stand
// goes to now.
std::vector<LayoutFinding> CheckWords(const std::function<bool(const ShownText&)>& chosen,
                                      const std::function<bool(const ShownText&)>& measure, const Boxes* before,
                                      Boxes& now) {
  Canvas::ForceUpdateCanvases();
  std::vector<LayoutFinding> boxes, out;
  TextScan scan;
  CollectCovers(scan.covers);
  ForEachObject(
      [&](SceneObject* o) {
        if (auto* t = o->GetComponent<Text>()) CheckText(t, scan.covers, scan.texts, boxes);
        return true;
      },
      false);
  scan.pictures = CollectPictures(scan.covers);
  Motion motion{before, BoxesOf(scan.pictures, scan.texts)};
  now = motion.now;
  std::vector<ShownText> words, measured;
  for (ShownText& t : scan.texts)
    if (chosen(t)) {
      words.push_back(t);
      if (measure(t)) measured.push_back(t);
    }
  if (words.empty()) return out;
  // On its way (flying in, a page sliding) a word is judged by itself alone: its box and its colours;
  // where it lies, once it stands.
  std::vector<ShownText> standing;
  for (const ShownText& t : words)
    if (motion.Still(t.object)) standing.push_back(t);
  auto among = [](const std::vector<ShownText>& v, const LayoutFinding& f) {
    return std::any_of(v.begin(), v.end(), [&](const ShownText& t) { return t.path == f.path; });
  };
  for (const LayoutFinding& f : boxes)
    if (among(f.kind == LayoutKind::kTextPastBox ? words : standing, f)) out.push_back(f);
  std::vector<LayoutFinding> meet;
  CheckTextsMeet(scan.texts, motion, meet);
  for (const LayoutFinding& f : meet)
    if (among(standing, f)) out.push_back(f);
  CheckTextsCovered(standing, scan.pictures, motion, out);
  CheckContrast(measured, true, scan.pictures, motion, out);
  return out;
}

}  // namespace

std::string ObjectPath(const SceneObject* o) {
  std::string path;
  for (; o; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
  return path;
}

std::string FormatFinding(const LayoutFinding& f) { return f.kind + " " + f.path + ": " + f.detail; }

namespace {

// Every check, against an earlier look (before) for what moves, the contrast of the texts measure lets
// through (all without it); the paths of the texts shown go to shownTexts. How the scene fills the
// screen is judged as it has arrived (arrived), not between the steps of its play, where a room
// fading in or a step's pieces on their way leave it bare for a moment.
std::vector<LayoutFinding> CheckAll(std::set<std::string>* shownTexts, const Boxes* before, bool arrived,
                                    const std::function<bool(const ShownText&)>& measure = {}) {
  Canvas::ForceUpdateCanvases();
  std::vector<LayoutFinding> out;
  const DesktopPlugin& plugin = DesktopPlugin::Get();
  const bool banner = plugin.IsShowing(PluginAd::Banner);
  // The banner stands at the window's foot: in a letterboxed window, below the band the game shows in.
  const float bannerTop = static_cast<float>(plugin.BannerPixels()) - Screen::AreaInWindow().y;
  std::vector<Cover> covers;
  CollectCovers(covers);
  std::vector<ShownText> texts;
  std::vector<Pressable> answering;
  ForEachObject(
      [&](SceneObject* o) {
        CheckPresses(o, covers, banner, bannerTop, answering, out);
        CheckTarget(o, covers, out);
        if (auto* t = o->GetComponent<Text>()) CheckText(t, covers, texts, out);
        CheckPicture(o, out);
        return true;
      },
      false);
  CheckPiles(answering, out);
  const std::vector<Picture> pictures = CollectPictures(covers);
  const Motion motion{before, BoxesOf(pictures, texts)};
  // A text on its way in or out (floating in from beyond the edge) is not past the screen.
  std::erase_if(out, [&](const LayoutFinding& f) {
    return f.kind == LayoutKind::kTextPastScreen && std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) {
             return t.path == f.path && !motion.Still(t.object);
           });
  });
  CheckTextsMeet(texts, motion, out);
  CheckTextsCovered(texts, pictures, motion, out);
  CheckMarks(covers, pictures, texts, motion, out);
  CheckTwice(pictures, motion, out);
  CheckFills(pictures, out);
  CheckBehind(pictures, answering, CollectGuides(covers, pictures), motion, out);
  if (arrived) CheckDrawnInPart(covers, pictures, texts, out);
  if (measure) {
    std::vector<ShownText> measured;
    for (const ShownText& t : texts)
      if (measure(t)) measured.push_back(t);
    CheckContrast(measured, false, pictures, motion, out);
  } else {
    CheckContrast(texts, false, pictures, motion, out);
  }
  if (shownTexts)
    for (const ShownText& t : texts) shownTexts->insert(t.path);
  return out;
}

// Where the pictures and texts stand now, for a later look.
Boxes LookWhereThingsStand() {
  Canvas::ForceUpdateCanvases();
  std::vector<Cover> covers;
  CollectCovers(covers);
  std::vector<ShownText> texts;
  std::vector<PlacedGlyph> glyphs;
  ForEachObject(
      [&](SceneObject* o) {
        ShownText t;
        if (auto* text = o->GetComponent<Text>(); text && Letters(text, t, glyphs)) texts.push_back(std::move(t));
        return true;
      },
      false);
  return BoxesOf(CollectPictures(covers), texts);
}

}  // namespace

std::vector<LayoutFinding> CheckLayout() { return CheckAll(nullptr, nullptr, true); }

bool IsSeen(const SceneObject* o, std::string& why) {
  if (!o || o->IsDestroyed()) return why = "there is no such object", false;
  if (!o->ActiveInHierarchy()) return why = "it is inactive", false;
  Canvas::ForceUpdateCanvases();
  const std::vector<Picture> pictures = CollectPictures({});
  // Its own pictures and letters, and the area they take on the screen.
  Rect own;
  for (const Picture& p : pictures)
    if (IsUnder(p.object, o)) own = Union(own, p.box);
  std::vector<ShownText> texts;
  std::vector<PlacedGlyph> glyphs;
  ForEachObject(
      [&](SceneObject* x) {
        if (auto* t = x->GetComponent<Text>()) {
          ShownText s;
          if (Letters(t, s, glyphs)) {
            s.key = SortingKeyOf(x);
            if (IsUnder(x, o)) own = Union(own, s.box);
            texts.push_back(std::move(s));
          }
        }
        return true;
      },
      false);
  if (!Shows(o)) return why = "nothing of it is drawn (faded out, or nothing to draw)", false;
  if (Area(own) < 1) return why = "it is shrunk to nothing or wholly out of sight", false;
  const Rect clip = ClipOf(o);
  // Whether a child sees the object at a point: on the screen, in sight, and what is drawn on top
  // there its own (its own pictures count over their whole rectangle).
  auto seenAt = [&](Vec2 point, const std::string& at, std::string& reason) {
    if (!ScreenRect().Contains(point)) return reason = at + " lies off the screen", false;
    if (!clip.Contains(point)) return reason = at + " is scrolled or masked out of sight", false;
    const Picture* top = nullptr;
    const ShownText* topText = nullptr;
    SortingKey topKey;
    auto take = [&](const SortingKey& k) { return (!top && !topText) || Above(k, topKey); };
    for (const Picture& p : pictures) {
      Vec2 uv;
      const bool here = IsUnder(p.object, o) ? p.box.Contains(point) && p.Place(point, uv) : p.DrawsAt(point);
      if (here && p.color.a >= kHides && take(p.key)) top = &p, topText = nullptr, topKey = p.key;
    }
    for (const ShownText& t : texts)
      if (t.color.a >= kHides &&
          std::any_of(t.glyphs.begin(), t.glyphs.end(), [&](const Rect& g) { return g.Contains(point); }) && take(t.key))
        topText = &t, top = nullptr, topKey = t.key;
    const SceneObject* seen = top ? top->object : topText ? topText->object : nullptr;
    if (!seen) return reason = "nothing is drawn at " + at, false;
    if (!IsUnder(seen, o)) return reason = ObjectPath(seen) + " is drawn over " + at, false;
    return true;
  };
  auto letters = std::find_if(texts.begin(), texts.end(), [&](const ShownText& t) { return t.object == o; });
  if (letters != texts.end()) {
    // A text where its letters are: half of them or more, each at its middle.
    size_t seen = 0;
    std::string first;
    for (const Rect& g : letters->glyphs) {
      const Vec2 m = g.Center();
      std::string reason;
      if (seenAt(m, "a letter's middle (" + Pixels(m.x) + ", " + Pixels(m.y) + ")", reason))
        ++seen;
      else if (first.empty())
        first = reason;
    }
    if (2 * seen >= letters->glyphs.size()) return true;
    return why = std::to_string(seen) + " of its " + std::to_string(letters->glyphs.size()) +
                 " letters seen; " + first, false;
  }
  Vec2 centre;
  if (!PlayDriver::ScreenPointOf(o, centre)) return why = "it has no place on the screen", false;
  return seenAt(centre, "its centre (" + Pixels(centre.x) + ", " + Pixels(centre.y) + ")", why);
}

uint64_t LayoutSeedOf(const std::string& scene) {
  // FNV-1a of the name.
  uint64_t seed = 14695981039346656037ull;
  for (unsigned char c : scene) seed = (seed ^ c) * 1099511628211ull;
  return seed;
}

namespace {

// Between the actions of a stretch: the words that came since the last rest (a praise word, a hint)
// are checked while they show (half faded in or more): a look where things stand, a moment more and
// the check, as at a rest. The contrast of each is measured once, as it shows once faded in.
class TransientWords {
 public:
  explicit TransientWords(const std::set<std::string>& atRest) : atRest_(atRest) {}

  std::vector<LayoutFinding> Look(PlayHarness& h) {
    bool any = false;
    ForEachObject(
        [&](SceneObject* o) {
          if (auto* t = o->GetComponent<Text>(); t && Draws(t) && Chosen(o)) any = true;
          return !any;
        },
        false);
    if (!any) return {};
    const Boxes before = LookWhereThingsStand();
    h.Seconds(kMotionSeconds);
    Boxes now;
    return CheckWords([&](const ShownText& t) { return t.groupAlpha >= 0.5f && Chosen(t.object); },
                      [&](const ShownText& t) { return measured_.insert(t.path).second; }, &before, now);
  }

 private:
  bool Chosen(const SceneObject* o) const {
    return CanvasGroup::GroupAlpha(o) >= 0.5f && !atRest_.count(ObjectPath(o));
  }
  const std::set<std::string>& atRest_;
  std::set<std::string> measured_;
};

// Taps and drags at what can be pressed now, taps anywhere, the back key and pauses; after each
// action, a look at the texts shown.
void RandomStretch(PlayHarness& h, std::mt19937_64& rng, int actions, const std::function<void()>& look) {
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  const Rect screen = ScreenRect();
  auto anywhere = [&] {
    return Vec2(static_cast<float>(uniform(0, screen.width - 1)), static_cast<float>(uniform(0, screen.height - 1)));
  };
  for (int i = 0; i < actions; ++i) {
    std::vector<Vec2> presses;
    ForEachObject(
        [&](SceneObject* o) {
          Rect area;
          if (TakesPresses(o) && CanvasGroup::AllowsRaycasts(o) && Shows(o) && HitArea(o, area) &&
              screen.Contains(area.Center()))
            presses.push_back(area.Center());
          return true;
        },
        false);
    auto pressable = [&] {
      if (presses.empty()) return anywhere();
      return presses[std::min(presses.size() - 1, static_cast<size_t>(uniform(0, static_cast<double>(presses.size()))))];
    };
    const double roll = uniform(0, 1);
    if (roll < 0.45) {
      h.Tap(pressable());
    } else if (roll < 0.75) {
      h.Press(pressable());
      h.DragTo(anywhere(), 1 + static_cast<int>(uniform(0, 10)));
      h.Release();
    } else if (roll < 0.9) {
      h.Tap(anywhere());
    } else if (roll < 0.93) {
      h.KeyPress(KeyCode::Escape);
    } else {
      h.Frames(1 + static_cast<int>(uniform(0, 60)));
    }
    h.Frames(1 + static_cast<int>(uniform(0, 20)));
    if (Runtime::Current().QuitRequested() || Scenes::LoadPending()) return;
    look();
  }
}

// The findings not seen before, with the moment in their detail.
std::vector<LayoutFinding> Fresh(const std::vector<LayoutFinding>& found, const std::string& moment,
                                 std::set<std::pair<std::string, std::string>>& seen) {
  std::vector<LayoutFinding> fresh;
  for (const LayoutFinding& f : found)
    if (seen.insert({f.kind, f.path}).second) fresh.push_back({f.kind, f.path, f.detail + " (" + moment + ")"});
  return fresh;
}

}  // namespace

bool WalkLayout(PlayHarness& h, const std::string& scene, const SceneArrival& arrive, const LayoutWalk& walk,
                std::vector<LayoutFinding>& out, std::string& error) {
  out.clear();
  if (!arrive(h, scene)) return error = "scene \"" + scene + "\" does not arrive", false;
  std::set<std::pair<std::string, std::string>> seen;
  std::set<std::string> atRest;  // the texts shown at the last rest
  // A text's contrast is measured again at a rest once it shows otherwise (moved, another colour).
  std::map<std::string, std::pair<Rect, Color>> measured;
  // A rest, a look at where things stand, a moment more and the check (what moved meanwhile passes by).
  auto rest = [&] {
    h.Seconds(std::max(0.0, walk.settleSeconds - kMotionSeconds));
    Boxes before = walk.check ? LookWhereThingsStand() : Boxes{};
    h.Seconds(kMotionSeconds);
    return before;
  };
  auto check = [&](const std::string& moment, const Boxes& before) {
    if (!walk.check) return;
    atRest.clear();
    std::vector<LayoutFinding> fresh = Fresh(CheckAll(&atRest, &before, moment == "on arrival",
                                                       [&](const ShownText& t) {
                                                         auto [it, added] = measured.try_emplace(t.path, t.box, t.color);
                                                         if (added) return true;
                                                         if (it->second.first == t.box && it->second.second == t.color)
                                                           return false;
                                                         it->second = {t.box, t.color};
                                                         return true;
                                                       }),
                                              moment, seen);
    if (walk.onMoment) walk.onMoment(moment, fresh);
    out.insert(out.end(), fresh.begin(), fresh.end());
  };
  check("on arrival", rest());
  std::mt19937_64 rng(walk.seed);
  for (int i = 1; i <= walk.stretches; ++i) {
    TransientWords words(atRest);
    const std::string moment = "while shown in play " + std::to_string(i);
    RandomStretch(h, rng, walk.actionsPerStretch, [&] {
      if (!walk.check || Scenes::ActiveSceneName() != scene) return;
      std::vector<LayoutFinding> fresh = Fresh(words.Look(h), moment, seen);
      if (walk.onMoment && !fresh.empty()) walk.onMoment(moment, fresh);
      out.insert(out.end(), fresh.begin(), fresh.end());
    });
    const Boxes before = rest();
    if (Runtime::Current().QuitRequested() || Scenes::LoadPending() || Scenes::ActiveSceneName() != scene) break;
    check("after play " + std::to_string(i), before);
  }
  return true;
}

int RunLayoutCheck(const DesktopOptions& o, const SceneArrival& arrive, const LayoutAllowance& allowed) {
  Log::SetMinimumPrintLevel(LogLevel::Error);
  std::string scene = o.scene;
  if (scene.empty()) {
    // The build list is read by an engine: one for that alone, before the walk's own.
    PlayHarness reader;
    Scenes::LoadBuildList();
    if (Scenes::BuildList().empty()) {
      std::fprintf(stderr, "playbox: the build list is empty\n");
      return 2;
    }
    scene = Scenes::BuildList().front();
  }
  LayoutWalk walk;
  walk.seed = o.seedGiven ? o.seed : LayoutSeedOf(scene);
  HarnessOptions ho;
  ho.seed = walk.seed;
  ho.screenWidth = o.width;
  ho.screenHeight = o.height;
  ho.landscapeOnly = o.landscapeOnly;
  ho.dataDir = o.dataDir;
  PlayHarness h(ho);
  const std::string size = std::to_string(o.width) + "x" + std::to_string(o.height);
  std::printf("layout: %s at %s%s%s, seed %llu%s\n", scene.c_str(), size.c_str(),
              o.language.empty() ? "" : (" in " + o.language).c_str(),
              Screen::Width() != o.width || Screen::Height() != o.height
                  ? (" (the game letterboxed at " + std::to_string(Screen::Width()) + "x" +
                     std::to_string(Screen::Height()) + ")")
                        .c_str()
                  : "",
              static_cast<unsigned long long>(walk.seed),
              o.dataDir.empty() ? ", from a fresh store" : (", over " + o.dataDir).c_str());
  // "shot.png" gives "shot-arrival.png", "shot-play2.png".
  std::string base = o.screenshot, extension;
  if (size_t dot = base.find_last_of('.'); dot != std::string::npos && base.find('/', dot) == std::string::npos) {
    extension = base.substr(dot);
    base.resize(dot);
  }
  std::map<std::string, int> saved;
  if (!o.screenshot.empty())
    walk.onMoment = [&](const std::string& moment, const std::vector<LayoutFinding>& fresh) {
      if (fresh.empty()) return;
      const std::string n = moment.substr(moment.find_last_of(' ') + 1);
      const std::string tag = moment == "on arrival"               ? "arrival"
                              : moment.rfind("while shown", 0) == 0 ? "shown" + n
                                                                    : "play" + n;
      // A second look in the same stretch that found something gets a number of its own.
      const int k = ++saved[tag];
      const std::string file = base + "-" + tag + (k > 1 ? "-" + std::to_string(k) : "") + extension;
      if (h.SaveFrame(file)) std::printf("layout: saved %s\n", file.c_str());
    };
  std::vector<LayoutFinding> found;
  std::string error;
  if (!WalkLayout(h, scene, arrive, walk, found, error)) {
    std::fprintf(stderr, "playbox: %s\n", error.c_str());
    return 2;
  }
  size_t excused = 0;
  for (const LayoutFinding& f : found) {
    const std::string why = allowed ? allowed(scene, size, f) : std::string();
    if (why.empty()) {
      std::printf("%s\n", FormatFinding(f).c_str());
    } else {
      ++excused;
      std::printf("allowed %s (%s)\n", FormatFinding(f).c_str(), why.c_str());
    }
  }
  std::printf("layout: %zu findings, %zu of them allowed\n", found.size(), excused);
  return excused == found.size() ? 0 : 1;
}

}  // namespace engine
