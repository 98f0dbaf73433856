// Texts: their letters past their box or the screen, over one another or under a picture, and their
// contrast against what is drawn behind them.
#include "engine/host/desktop/LayoutLook.h"

#include <cstdio>

#include "engine/object/Find.h"
#include "engine/object/UIRect.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace layout_detail {
namespace {

// How far a text's letters may stray past their rectangle (accents, descenders): a share of the font
// size, and at least a few units.
constexpr float kTextSlack = 0.12f;
constexpr float kTextSlackMin = 2;

}  // namespace

// A text's letters past its rectangle or past the screen; each text shown goes to shown, to be weighed
// against the others and the pictures.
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

namespace {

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

}  // namespace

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

namespace {

// Relative luminance of an sRGB colour.
float Luminance(float r, float g, float b) {
  auto lin = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
}

}  // namespace

// Each text against what is drawn behind its letters: a frame drawn with no text in it, nor the
// pictures passing by (a star flying past is gone the next moment; a text's own button moving with it
// stays), and the text's colour laid over each pixel behind its letters as its alpha lays it (asShown:
// as it shows once its fade has ended, the groups' fade aside). A text reads when three quarters of
// those pixels give 3:1 or more.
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

namespace {

// What the checks of texts see: every text shown, the pictures, the dims.
struct TextScan {
  std::vector<Cover> covers;
  std::vector<ShownText> texts;
  std::vector<Picture> pictures;
};

}  // namespace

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

}  // namespace layout_detail
}  // namespace engine
