// What a tap reaches and what lies under what: things to press a tap does not reach or that lie on one
// another, pictures behind others not their own, the same picture drawn twice.
#include "engine/host/desktop/LayoutLook.h"

#include "engine/input/EventSystem.h"
#include "engine/object/Find.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutMark.h"

namespace engine {
namespace layout_detail {

// A thing to press, in sight and under no dim: it lies on the screen, and a tap at its centre reaches
// it; those a tap reaches go to answering, to be weighed against one another.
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
  if (!CheckPlace(path, area, clip, bannerShows, bannerTop, out)) return;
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

namespace {

bool SameBox(const Rect& a, const Rect& b) {
  return std::fabs(a.x - b.x) <= 2 && std::fabs(a.y - b.y) <= 2 && std::fabs(a.width - b.width) <= 2 &&
         std::fabs(a.height - b.height) <= 2;
}

bool SameColor(const Color& a, const Color& b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f &&
         std::fabs(a.a - b.a) < 0.02f;
}

}  // namespace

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

namespace {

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

}  // namespace

// More than half of a picture, or of a thing to press anything past a touch, behind another that is
// not its own: of the points where it is drawn, the share where the other is drawn over it. A
// background (a quarter of the screen or more) lies behind what is on it; a character's parts lie over
// one another; what moves passes by; the guide points at what it shows, over it.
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

}  // namespace layout_detail
}  // namespace engine
