// The screen's parts: its edges (what is to press, to drop on or to be seen whole runs past them), the
// banner's strip, and the two halves a scene's pictures and words reach into.
#include "engine/host/desktop/LayoutLook.h"

#include "engine/input/PointerEvents.h"
#include "engine/object/Find.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {
namespace layout_detail {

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

// Where a thing to press lies: off the screen, part past its edge, under the banner. False when it
// lies off the screen or under the banner, where no tap of a child's can be judged.
bool CheckPlace(const std::string& path, const Rect& area, const Rect& clip, bool bannerShows, float bannerTop,
                std::vector<LayoutFinding>& out) {
  const Vec2 centre = area.Center();
  const Rect screen = ScreenRect();
  if (!screen.Contains(centre)) {
    out.push_back({LayoutKind::kOffScreen, path, "centre at (" + Pixels(centre.x) + ", " + Pixels(centre.y) + ")"});
    return false;
  }
  if (std::string past; !IsBackground(area) && PastEdge(Intersect(area, clip), past))
    out.push_back({LayoutKind::kCut, path, past});
  if (bannerShows && centre.y < bannerTop) {
    out.push_back({LayoutKind::kUnderBanner, path, "centre " + Pixels(centre.y) + " px up, the banner " +
                                                        Pixels(bannerTop) + " px high"});
    return false;
  }
  return true;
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

}  // namespace layout_detail
}  // namespace engine
