// What the rules see: where an object lies on the screen and what of it takes a tap, the panels over
// the whole screen, and the pictures and letters drawn now.
#include "engine/host/desktop/LayoutLook.h"

#include <limits>
#include <tuple>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/object/Find.h"
#include "engine/object/UIRect.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RectUtility.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace layout_detail {
namespace {

// Below this a graphic counts as not drawn.
constexpr float kSeen = 0.02f;

// Start values for a growing box: the first point compared replaces both the minimum and the
// maximum.
constexpr float kInf = std::numeric_limits<float>::infinity();
// A clip that cuts nothing, reaching from -1e9 to 1e9 each way. It is finite so that sums of
// position and size stay ordinary numbers, which infinite edges would not give.
constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

}  // namespace

// A point of an object with a rectangle under a canvas goes through that canvas, with no camera
// when the canvas is an overlay. Everything else, a rectangle outside a canvas included, goes
// through the main camera. False, with the output untouched, when that camera is needed and there
// is none.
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

// The upright box around the projected points, so a rotated shape gets a box larger than itself.
// It needs at least one point, and a single point that cannot be placed fails the whole box.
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

// Starts at the parent, so an object's own mask does not clip the object itself. Each live mask or
// scroll view further up can only narrow the result, which may end up empty; with none of them it
// stays the everywhere box, not the screen.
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
      // Only what hangs in the scrolled content is cut by the view; a scroll bar beside the
      // content is not.
      if (!scroll || !scroll->content || !IsUnder(o, scroll->content->GetObject())) continue;
      if (!RectOnScreen(scroll->viewport ? scroll->viewport.Get() : r, box)) continue;
      // Along an axis that scrolls, what lies past the screen's edge counts as scrolled away, so
      // the view is cut to the screen there. On an axis that does not scroll the view is left as
      // it is, and content past the edge can still be found. On a screen 800 wide, a view from -50
      // to 900 becomes 0 to 800; one starting at 850 gets width 0, not -50.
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

// Says nothing of where the graphic lies or what covers it. An image without a sprite still counts
// as drawn, while a text with an empty string does not.
bool Draws(const Graphic* g) {
  if (!Live(g) || !g->GetCanvas() || DrawnAlpha(g) < kSeen) return false;
  UIRect* r = g->GetRect();
  if (!r || r->Width() <= 0 || r->Height() <= 0) return false;
  if (auto* t = dynamic_cast<const Text*>(g)) return !t->GetText().empty();
  // A fill not begun draws nothing.
  if (auto* i = dynamic_cast<const Image*>(g); i && i->type == ImageType::Filled && i->FillAmount() <= 0) return false;
  return true;
}

// Only the renderer's own colour fades it; canvas groups and tints play no part here.
bool Draws(const SpriteRenderer* s) { return Live(s) && s->GetSprite() && s->GetColor().a >= kSeen; }

// True as soon as one graphic or sprite in the object's subtree draws, even if it is clipped,
// covered or off the screen; callers test those separately.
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

bool TakesPresses(const SceneObject* o) {
  for (auto& ptr : o->Components()) {
    Component* c = ptr.get();
    if (!Live(c)) continue;
    if (auto* s = dynamic_cast<Selectable*>(c)) {
      if (s->IsInteractable()) return true;
      // Moves on to the next component, so a control that is not interactable cannot count through
      // a handler interface of its own below, while another handler on the same object still can.
      continue;
    }
    if (dynamic_cast<PressHandler*>(c) || dynamic_cast<ClickHandler*>(c) || dynamic_cast<DragBeginHandler*>(c) ||
        dynamic_cast<DragHandler*>(c))
      return true;
  }
  return false;
}

namespace {

// Skips an inactive child with everything below it, and goes on below a child that already gave a
// part.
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

}  // namespace

// Three sources, tried in order: the object's own raycast graphic, then those of its descendants,
// then its collider. The first live raycast graphic of its own settles it, even when it cannot be
// placed on the screen and the list comes back empty.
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
        // The bounds are upright in the world, so two opposite corners at depth 0 are enough to
        // project.
        Vec3 corners[2] = {{b.x, b.y, 0}, {b.x + b.width, b.y + b.height, 0}};
        Rect r;
        if (ScreenBox(o, corners, 2, r)) parts.push_back(r);
      }
      break;
    }
  return parts;
}

// One box around all the parts, which may take in gaps that answer no tap: parts at 0 to 10 and 30
// to 40 give 0 to 40. Use HitParts where the gaps matter.
bool HitArea(const SceneObject* o, Rect& out) {
  std::vector<Rect> parts = HitParts(o);
  if (parts.empty()) return false;
  out = Rect{};
  for (const Rect& r : parts) out = Union(out, r);
  return true;
}

// Allows two pixels on each side for rounding: on a screen 800 wide, a panel from 2 to 798 covers
// it and one from 3 does not.
bool CoversScreen(const Rect& r) {
  Rect s = ScreenRect();
  return r.x <= s.x + 2 && r.y <= s.y + 2 && r.x + r.width >= s.width - 2 && r.y + r.height >= s.height - 2;
}

void CollectCovers(std::vector<Cover>& out) {
  ForEachObject(
      [&](SceneObject* o) {
        for (auto& c : o->Components())
          if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !dynamic_cast<Text*>(g) && Draws(g)) {
            Rect r;
            // The clip is applied first, so a huge panel inside a small mask is no cover. One
            // cover per object is enough, as the sorting key belongs to the object.
            if (RectOnScreen(g->GetRect(), r) && CoversScreen(Intersect(r, ClipOf(o)))) {
              out.push_back({SortingKeyOf(o), o});
              break;
            }
          }
        return true;
      },
      false);
}

// Leaves out covers within the object's own subtree, so a dialog is not taken as hidden by its own
// full-screen backdrop.
int CoversAbove(const std::vector<Cover>& covers, const SceneObject* o) {
  const SortingKey key = SortingKeyOf(o);
  return static_cast<int>(std::count_if(covers.begin(), covers.end(), [&](const Cover& c) {
    return !IsUnder(c.object, o) && Above(c.key, key);
  }));
}

namespace {

// The box of a sprite's drawn pixels (alpha a tenth or more) within its rectangle, as shares of it.
Rect InkOf(const Sprite* sprite) {
  const Rect whole{0, 0, 1, 1};
  // Without pixels to look at, the whole rectangle counts as drawn.
  if (!sprite || sprite->IsPlaceholder() || !sprite->GetTexture()) return whole;
  const Texture& t = *sprite->GetTexture();
  const Rect tr = sprite->TextureRect();
  // The revision forces a new scan when a texture's pixels change, and the rectangle keeps apart
  // sprites that share one texture.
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
  // The start is rounded down and the end up, then both are held within the texture, so pixels
  // partly inside count: x 10.5 with width 4 scans pixels 10 to 14.
  const int x0 = std::max(0, static_cast<int>(tr.x)), y0 = std::max(0, static_cast<int>(tr.y));
  const int x1 = std::min(t.Width(), static_cast<int>(std::ceil(tr.x + tr.width)));
  const int y1 = std::min(t.Height(), static_cast<int>(std::ceil(tr.y + tr.height)));
  // The bounds start inside out; if no pixel passes the test they stay so, which is how an
  // all-transparent sprite is told below.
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
    // The far edge lies one past the last drawn pixel, hence the + 1: pixels 20 to 59 of a
    // rectangle 100 wide at 0 give 0.2 to 0.6.
    ink = Rect::MinMax({(mx0 - tr.x) / tr.width, (my0 - tr.y) / tr.height},
                       {(mx1 + 1 - tr.x) / tr.width, (my1 + 1 - tr.y) / tr.height});
  }
  // Keeps the cache bounded by dropping it whole; results are returned by value, so no caller is
  // left with a reference into it.
  if (known.size() > 4096) known.clear();
  return known[key] = ink;
}

// Expects a fresh picture: a raw image leaves the sprite and the flips as it found them. On false
// the picture may be half filled and must be dropped.
bool PictureOf(SceneObject* o, Component* c, Picture& pic) {
  Vec3 world[4];
  Color color;
  if (auto* img = dynamic_cast<Image*>(c); img && Draws(img)) {
    const Rect r = img->DrawRect();
    UIRect* rect = img->GetRect();
    // The corner order matters: 0 to 3 must run along x and 0 to 1 along y, since the ink box
    // below is built on those two edges.
    world[0] = rect->TransformPoint({r.x, r.y, 0});
    world[1] = rect->TransformPoint({r.x, r.y + r.height, 0});
    world[2] = rect->TransformPoint({r.x + r.width, r.y + r.height, 0});
    world[3] = rect->TransformPoint({r.x + r.width, r.y, 0});
    pic.sprite = img->GetSprite().get();
    pic.same = pic.sprite;
    color = img->GetColor() * img->Tint();
    // The product above lacks the canvas groups' fading, so the alpha is replaced with the full
    // one.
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
  // The corners do not show the flip, so the ink is mirrored within its rectangle: 0.1 to 0.4
  // becomes 0.6 to 0.9.
  if (pic.flipX) ink.x = 1 - ink.x - ink.width;
  if (pic.flipY) ink.y = 1 - ink.y - ink.height;
  // The two edges carry shares of the rectangle to the screen, so the ink follows the picture's
  // rotation and scale.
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

}  // namespace

// One entry for each drawn picture component, so an object can appear more than once. Pictures
// clipped away entirely, and objects under a full-screen cover, are left out.
std::vector<Picture> CollectPictures(const std::vector<Cover>& covers) {
  std::vector<Picture> out;
  ForEachObject(
      [&](SceneObject* o) {
        bool any = false;
        for (auto& c : o->Components()) {
          Picture pic;
          if (!PictureOf(o, c.get(), pic) || Empty(pic.box)) continue;
          // Asked once per object, and only when it has something to show, because it goes through
          // all covers; the answer holds for the object's other pictures too.
          if (!any && CoversAbove(covers, o) > 0) return true;
          any = true;
          out.push_back(pic);
        }
        return true;
      },
      false);
  return out;
}

namespace {

// A bar: a slider, a scroll bar, or a filled image (a progress bar's fill).
bool IsBar(const SceneObject* o) {
  for (auto& c : o->Components()) {
    if (!Live(c.get())) continue;
    if (dynamic_cast<Slider*>(c.get()) || dynamic_cast<Scrollbar*>(c.get())) return true;
    if (auto* img = dynamic_cast<Image*>(c.get()); img && img->type == ImageType::Filled) return true;
  }
  return false;
}

}  // namespace

// The nearest bar or button wins, with the bar first on the same object. A filled image is itself
// a bar, so it is named after itself, not after the slider above it. The canvas's own object is
// still looked at before the climb ends.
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

namespace {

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

}  // namespace

// Appends to the given text's letters and box, so it must come in fresh, and on false it may be
// partly filled. The glyph list is a working buffer: it ends with all the laid-out glyphs in the
// rectangle's own units, and its indexes need not match the letters kept, as those clipped away
// are skipped.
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
  // Already multiplied into the colour's alpha above; kept apart as well, and not to be applied a
  // second time.
  s.groupAlpha = CanvasGroup::GroupAlpha(o);
  return true;
}

// Joins all the pictures and letters of one object into one box, keyed by its id so that the map
// holds no pointers to objects.
Boxes BoxesOf(const std::vector<Picture>& pictures, const std::vector<ShownText>& texts) {
  Boxes out;
  for (const Picture& p : pictures) out[p.object->InstanceId()] = Union(out[p.object->InstanceId()], p.box);
  for (const ShownText& t : texts) out[t.object->InstanceId()] = Union(out[t.object->InstanceId()], t.box);
  return out;
}

// Tests the object itself first, then its parents up to and including the nearest canvas, so a
// button's label counts as part of the button.
bool PartOfPressable(const SceneObject* o) {
  for (; o; o = o->Parent()) {
    if (TakesPresses(o)) return true;
    if (o->GetComponent<Canvas>()) break;
  }
  return false;
}

}  // namespace layout_detail

// Built from the leaf upwards; null gives an empty string. Siblings with the same name share a
// path, so it does not identify an object for certain.
std::string ObjectPath(const SceneObject* o) {
  std::string path;
  for (; o; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
  return path;
}

}  // namespace engine
