#include "engine/host/desktop/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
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
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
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
  if (!ClipOf(o).Contains(centre)) return;
  if (CoversAbove(covers, o) > 0) return;
  const std::string path = ObjectPath(o);
  const Rect screen = ScreenRect();
  if (!screen.Contains(centre)) {
    out.push_back({LayoutKind::kOffScreen, path, "centre at (" + Pixels(centre.x) + ", " + Pixels(centre.y) + ")"});
    return;
  }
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
      answering.push_back({o, area, SortingKeyOf(o)});
      return;
    }
    Rect topArea;
    if (top && HitArea(top, topArea) && CoversScreen(topArea)) return;
    if (reached.empty())
      reached = top ? "a tap at its centre reaches " + ObjectPath(top) : "nothing takes a tap at its centre";
  }
  out.push_back({LayoutKind::kCovered, path, reached});
}

float Area(const Rect& r) { return Empty(r) ? 0 : r.width * r.height; }

// Two things to press piled on one another: a fifth or more of the lower one lies under the upper.
// A background to press (a quarter of the screen or more) is meant to lie under what is on it.
void CheckPiles(const std::vector<Pressable>& answering, std::vector<LayoutFinding>& out) {
  const float background = 0.25f * Area(ScreenRect());
  for (size_t i = 0; i < answering.size(); ++i)
    for (size_t j = 0; j < answering.size(); ++j) {
      const Pressable &low = answering[i], &high = answering[j];
      if (Area(low.area) >= background) break;
      if (i == j || IsUnder(low.object, high.object) || IsUnder(high.object, low.object)) continue;
      if (!Above(high.key, low.key)) continue;
      if (Area(Intersect(low.area, high.area)) < 0.2f * Area(low.area)) continue;
      out.push_back(
          {LayoutKind::kPiled, ObjectPath(low.object), "a fifth or more of it under " + ObjectPath(high.object)});
      break;
    }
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
  std::string path;
  SortingKey key;
  Rect box;                 // on the screen, as clipped
  std::vector<Rect> glyphs;  // on the screen, as clipped
};

void CheckText(Text* t, const std::vector<Cover>& covers, std::vector<ShownText>& shown,
               std::vector<LayoutFinding>& out) {
  if (!Draws(t)) return;
  SceneObject* o = t->GetObject();
  if (CoversAbove(covers, o) > 0) return;
  UIRect* r = t->GetRect();
  const Rect area = r->GetRect();
  std::vector<PlacedGlyph> glyphs;
  Fonts::Layout(t->GetText(), StyleOf(*t), area, 1, glyphs);
  if (glyphs.empty()) return;
  Rect ink;
  for (auto& g : glyphs) ink = Union(ink, g.rect);
  const std::string path = ObjectPath(o);
  const float slack = std::max(kTextSlackMin, kTextSlack * static_cast<float>(t->fontSize));
  const float past = std::max({area.x - ink.x, ink.x + ink.width - area.x - area.width, area.y - ink.y,
                               ink.y + ink.height - area.y - area.height});
  if (past > slack) out.push_back({LayoutKind::kTextPastBox, path, "letters " + Pixels(past) + " units past it"});

  const Rect clip = ClipOf(o);
  ShownText s;
  s.object = o;
  s.path = path;
  for (auto& g : glyphs) {
    const Rect& q = g.rect;
    Vec3 c[4] = {r->TransformPoint({q.x, q.y, 0}), r->TransformPoint({q.x + q.width, q.y, 0}),
                 r->TransformPoint({q.x, q.y + q.height, 0}), r->TransformPoint({q.x + q.width, q.y + q.height, 0})};
    Rect on;
    if (!ScreenBox(o, c, 4, on)) return;
    on = Intersect(on, clip);
    if (Empty(on)) continue;
    s.glyphs.push_back(on);
    s.box = Union(s.box, on);
  }
  if (s.glyphs.empty()) return;
  const Rect screen = ScreenRect();
  const float off = std::max({screen.x - s.box.x, s.box.x + s.box.width - screen.width, screen.y - s.box.y,
                              s.box.y + s.box.height - screen.height});
  if (off > 1) out.push_back({LayoutKind::kTextPastScreen, path, "letters " + Pixels(off) + " px past the edge"});
  s.key = SortingKeyOf(o);
  shown.push_back(std::move(s));
}

bool GlyphsMeet(const ShownText& a, const ShownText& b) {
  if (!a.box.Overlaps(b.box)) return false;
  for (const Rect& x : a.glyphs)
    if (x.Overlaps(b.box))
      for (const Rect& y : b.glyphs) {
        Rect m = Intersect(x, y);
        // A pixel's touch of two neighbours is no overlap.
        if (m.width > 1 && m.height > 1) return true;
      }
  return false;
}

void CheckTextsMeet(const std::vector<ShownText>& shown, std::vector<LayoutFinding>& out) {
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const ShownText &a = shown[i], &b = shown[j];
      if (IsUnder(a.object, b.object) || IsUnder(b.object, a.object)) continue;
      if (!GlyphsMeet(a, b)) continue;
      const bool aOnTop = Above(a.key, b.key);
      const ShownText& over = aOnTop ? a : b;
      const ShownText& under = aOnTop ? b : a;
      out.push_back({LayoutKind::kTextOverText, over.path, "over " + under.path});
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

}  // namespace

std::string ObjectPath(const SceneObject* o) {
  std::string path;
  for (; o; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
  return path;
}

std::string FormatFinding(const LayoutFinding& f) { return f.kind + " " + f.path + ": " + f.detail; }

std::vector<LayoutFinding> CheckLayout() {
  Canvas::ForceUpdateCanvases();
  std::vector<LayoutFinding> out;
  const DesktopPlugin& plugin = DesktopPlugin::Get();
  const bool banner = plugin.IsShowing(PluginAd::Banner);
  const float bannerTop = static_cast<float>(plugin.settings.bannerHeight);
  std::vector<Cover> covers;
  CollectCovers(covers);
  std::vector<ShownText> texts;
  std::vector<Pressable> answering;
  ForEachObject(
      [&](SceneObject* o) {
        CheckPresses(o, covers, banner, bannerTop, answering, out);
        if (auto* t = o->GetComponent<Text>()) CheckText(t, covers, texts, out);
        CheckPicture(o, out);
        return true;
      },
      false);
  CheckPiles(answering, out);
  CheckTextsMeet(texts, out);
  return out;
}

uint64_t LayoutSeedOf(const std::string& scene) {
  // FNV-1a of the name.
  uint64_t seed = 14695981039346656037ull;
  for (unsigned char c : scene) seed = (seed ^ c) * 1099511628211ull;
  return seed;
}

namespace {

// Taps and drags at what can be pressed now, taps anywhere, the back key and pauses.
void RandomStretch(PlayHarness& h, std::mt19937_64& rng, int actions) {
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
  auto check = [&](const std::string& moment) {
    std::vector<LayoutFinding> fresh = Fresh(CheckLayout(), moment, seen);
    if (walk.onMoment) walk.onMoment(moment, fresh);
    out.insert(out.end(), fresh.begin(), fresh.end());
  };
  h.Seconds(walk.settleSeconds);
  check("on arrival");
  std::mt19937_64 rng(walk.seed);
  for (int i = 1; i <= walk.stretches; ++i) {
    RandomStretch(h, rng, walk.actionsPerStretch);
    h.Seconds(walk.settleSeconds);
    if (Runtime::Current().QuitRequested() || Scenes::LoadPending() || Scenes::ActiveSceneName() != scene) break;
    check("after play " + std::to_string(i));
  }
  return true;
}

int RunLayoutCheck(const DesktopOptions& o, const SceneArrival& arrive) {
  Log::SetMinimumPrintLevel(LogLevel::Error);
  std::string scene = o.scene;
  if (scene.empty()) {
    Scenes::LoadBuildList();
    if (Scenes::BuildList().empty()) {
      std::fprintf(stderr, "playbox: the build list is empty\n");
      return 1;
    }
    scene = Scenes::BuildList().front();
  }
  LayoutWalk walk;
  walk.seed = o.seedGiven ? o.seed : LayoutSeedOf(scene);
  HarnessOptions ho;
  ho.seed = walk.seed;
  ho.screenWidth = o.width;
  ho.screenHeight = o.height;
  PlayHarness h(ho);
  std::printf("layout: %s at %dx%d, seed %llu\n", scene.c_str(), o.width, o.height,
              static_cast<unsigned long long>(walk.seed));
  // "shot.png" gives "shot-arrival.png", "shot-play2.png".
  std::string base = o.screenshot, extension;
  if (size_t dot = base.find_last_of('.'); dot != std::string::npos && base.find('/', dot) == std::string::npos) {
    extension = base.substr(dot);
    base.resize(dot);
  }
  if (!o.screenshot.empty())
    walk.onMoment = [&](const std::string& moment, const std::vector<LayoutFinding>& fresh) {
      if (fresh.empty()) return;
      const std::string tag = moment == "on arrival" ? "arrival" : "play" + moment.substr(moment.find_last_of(' ') + 1);
      const std::string file = base + "-" + tag + extension;
      if (h.SaveFrame(file)) std::printf("layout: saved %s\n", file.c_str());
    };
  std::vector<LayoutFinding> found;
  std::string error;
  if (!WalkLayout(h, scene, arrive, walk, found, error)) {
    std::fprintf(stderr, "playbox: %s\n", error.c_str());
    return 1;
  }
  for (const LayoutFinding& f : found) std::printf("%s\n", FormatFinding(f).c_str());
  std::printf("layout: %zu findings\n", found.size());
  return 0;
}

}  // namespace engine
