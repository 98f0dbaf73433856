#pragma once
// What the layout check's rules share: where things stand on the screen, the pictures and texts drawn
// now, and each rule's entry, for the check's own sources (Layout*.cpp beside it) only. The small
// helpers stay inline here: the rules call them in their inner loops.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "engine/input/Raycaster.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class Graphic;
class SpriteRenderer;
class Text;
class UIRect;
class LayoutMark;

namespace layout_detail {

// Below this a picture over a text or a face lets it through.
inline constexpr float kHides = 0.3f;

inline Rect ScreenRect() { return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

inline Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return Rect::MinMax({x0, y0}, {x1, y1});
}

inline Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0 && a.height <= 0) return b;
  return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                      {std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height)});
}

inline bool Empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

inline float Area(const Rect& r) { return Empty(r) ? 0 : r.width * r.height; }

// A background to press or to drop on (a quarter of the screen or more) is meant to lie under what is
// on it and may run past the edges.
inline bool IsBackground(const Rect& r) { return Area(r) >= 0.25f * Area(ScreenRect()); }

// Whether a box lies over the area by more than a touch: a few pixels each way and a fiftieth of it.
inline bool LiesOver(const Rect& box, const Rect& area) {
  const Rect m = Intersect(box, area);
  return m.width > 2 && m.height > 2 && Area(m) >= 0.02f * Area(area);
}

inline bool Live(const Component* c) { return c && !c->IsDestroyed() && c->IsActiveAndEnabled(); }

inline bool IsUnder(const SceneObject* o, const SceneObject* ancestor) {
  for (; o; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}

inline bool Above(const SortingKey& a, const SortingKey& b) {
  RaycastHit x, y;
  x.sorting = a;
  y.sorting = b;
  return IsAbove(x, y);
}

inline std::string Pixels(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

inline std::string Percent(float share) { return std::to_string(static_cast<int>(std::lround(100 * share))) + " %"; }

// A world point of the object's plane to screen pixels: through its canvas's camera for UI, else the
// main camera.
bool ToScreen(const SceneObject* o, Vec3 world, Vec2& out);
bool ScreenBox(const SceneObject* o, const Vec3* corners, int n, Rect& out);
bool RectOnScreen(const UIRect* r, Rect& out);
// The screen area where the object can be seen: what the masks above it let through, and within a
// scroll view's content, its viewport on the screen along the ways it scrolls (what lies further is
// scrolled away, not misplaced).
Rect ClipOf(const SceneObject* o);
bool CoversScreen(const Rect& r);

float DrawnAlpha(const Graphic* g);
bool Draws(const Graphic* g);
bool Draws(const SpriteRenderer* s);
// Whether something of the object's subtree is drawn.
bool Shows(const SceneObject* o);
// Whether a child can press the object: a live component that takes presses, clicks or drags, a
// selectable only while it is interactable.
bool TakesPresses(const SceneObject* o);
// Whether the object, or what it belongs to below its canvas (an icon's button), takes presses.
bool PartOfPressable(const SceneObject* o);
// Where rays find the object on the screen: its own graphic that takes rays, else those of its
// children (a page of buttons, an item and its icon), else its collider. Empty when nothing of it
// takes rays.
std::vector<Rect> HitParts(const SceneObject* o);
bool HitArea(const SceneObject* o, Rect& out);

// A drawn panel over the whole screen (a dialog's dim, a loading screen): what lies under it is meant
// to be out of reach and out of sight.
struct Cover {
  SortingKey key;
  const SceneObject* object = nullptr;
};
void CollectCovers(std::vector<Cover>& out);
// The covers drawn over the object, its own and those of its children aside.
int CoversAbove(const std::vector<Cover>& covers, const SceneObject* o);

// A thing to press that a tap at its centre reaches, and what of it shows.
struct Pressable {
  SceneObject* object = nullptr;
  Rect area;
  SortingKey key;
};

// The sprite's alpha at a point of its rectangle (shares of it).
inline float AlphaAt(const Sprite* sprite, Vec2 uv) {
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
// Every picture drawn now that a dialog's dim does not hide.
std::vector<Picture> CollectPictures(const std::vector<Cover>& covers);
// What a picture belongs to, for the reader: the button or the bar it is part of, else itself.
std::string Describe(const SceneObject* o);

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
bool Letters(Text* t, ShownText& s, std::vector<PlacedGlyph>& glyphs);

// Where each picture and text stands on the screen, by object.
using Boxes = std::map<uint64_t, Rect>;
Boxes BoxesOf(const std::vector<Picture>& pictures, const std::vector<ShownText>& texts);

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

struct GuideMark {
  const SceneObject* object;
  // Each of its pictures apart: arrows set round a face point at it from beside, though their union
  // spans it.
  std::vector<Rect> inks;
  bool hasTarget = false;
  Vec2 target;  // where its step acts, on the screen
};

// What a tap reaches and what lies under what (LayoutOverlaps.cpp).
void CheckPresses(SceneObject* o, const std::vector<Cover>& covers, bool bannerShows, float bannerTop,
                  std::vector<Pressable>& answering, std::vector<LayoutFinding>& out);
void CheckPiles(const std::vector<Pressable>& answering, std::vector<LayoutFinding>& out);
void CheckTwice(const std::vector<Picture>& pictures, const Motion& motion, std::vector<LayoutFinding>& out);
void CheckBehind(const std::vector<Picture>& pictures, const std::vector<Pressable>& answering,
                 const std::vector<GuideMark>& guides, const Motion& motion, std::vector<LayoutFinding>& out);

// Texts and their contrast (LayoutTexts.cpp).
void CheckText(Text* t, const std::vector<Cover>& covers, std::vector<ShownText>& shown,
               std::vector<LayoutFinding>& out);
void CheckTextsMeet(const std::vector<ShownText>& shown, const Motion& motion, std::vector<LayoutFinding>& out);
void CheckTextsCovered(const std::vector<ShownText>& shown, const std::vector<Picture>& pictures,
                       const Motion& motion, std::vector<LayoutFinding>& out);
void CheckContrast(const std::vector<ShownText>& shown, bool asShown, const std::vector<Picture>& pictures,
                   const Motion& motion, std::vector<LayoutFinding>& out);
// The checks of texts alone, for the words chosen (transient words while shown), the contrast of
// those measure lets through, against an earlier look (before) for what moves; where things stand
// goes to now.
std::vector<LayoutFinding> CheckWords(const std::function<bool(const ShownText&)>& chosen,
                                      const std::function<bool(const ShownText&)>& measure, const Boxes* before,
                                      Boxes& now);

// Faces, pictures meant to be seen whole, placeholders (LayoutFaces.cpp).
void CheckMarks(const std::vector<Cover>& covers, const std::vector<Picture>& pictures,
                const std::vector<ShownText>& texts, const Motion& motion, std::vector<LayoutFinding>& out);
void CheckPicture(SceneObject* o, std::vector<LayoutFinding>& out);

// Guides, tabs and progress fills (LayoutGuides.cpp).
std::vector<GuideMark> CollectGuides(const std::vector<Cover>& covers, const std::vector<Picture>& pictures);
bool UnderGuide(const SceneObject* o, const std::vector<GuideMark>& guides);
void CheckTab(const LayoutMark& mark, const std::string& path, std::vector<LayoutFinding>& out);
void CheckGuidesOverFace(const std::string& path, const Rect& ink, const std::vector<GuideMark>& guides,
                         std::vector<LayoutFinding>& out);
void CheckFills(const std::vector<Picture>& pictures, std::vector<LayoutFinding>& out);

// The screen's edges, its banner and its halves (LayoutScreen.cpp).
bool PastEdge(const Rect& area, std::string& detail);
bool CheckPlace(const std::string& path, const Rect& area, const Rect& clip, bool bannerShows, float bannerTop,
                std::vector<LayoutFinding>& out);
void CheckTarget(SceneObject* o, const std::vector<Cover>& covers, std::vector<LayoutFinding>& out);
void CheckDrawnInPart(const std::vector<Cover>& covers, const std::vector<Picture>& pictures,
                      const std::vector<ShownText>& texts, std::vector<LayoutFinding>& out);

// Every check, against an earlier look (before) for what moves (LayoutCheck.cpp).
std::vector<LayoutFinding> CheckAll(std::set<std::string>* shownTexts, const Boxes* before, bool arrived,
                                    const std::function<bool(const ShownText&)>& measure = {});
// Where the pictures and texts stand now, for a later look.
Boxes LookWhereThingsStand();

}  // namespace layout_detail
}  // namespace engine
