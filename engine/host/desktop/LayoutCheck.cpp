// The check of the screen as it stands: every rule in the order of the scene, and whether a child sees
// an object.
#include "engine/host/desktop/LayoutCheck.h"

#include "engine/device/DesktopPlugin.h"
#include "engine/host/desktop/LayoutLook.h"
#include "engine/host/desktop/PlayDriver.h"
#include "engine/object/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace layout_detail {

// Every check, against an earlier look (before) for what moves, the contrast of the texts measure lets
// through (all without it); the paths of the texts shown go to shownTexts. How the scene fills the
// screen is judged as it has arrived (arrived), not between the steps of its play, where a room
// fading in or a step's pieces on their way leave it bare for a moment.
std::vector<LayoutFinding> CheckAll(std::set<std::string>* shownTexts, const Boxes* before, bool arrived,
                                    const std::function<bool(const ShownText&)>& measure) {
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

}  // namespace layout_detail

using namespace layout_detail;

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

std::string FormatFinding(const LayoutFinding& f) { return f.kind + " " + f.path + ": " + f.detail; }

}  // namespace engine
