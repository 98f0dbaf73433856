// The guide, which points at a face from beside it and keeps clear of it when its step acts elsewhere;
// tabs, whose lit look shows their list; progress fills, drawn over their track.
#include "engine/host/desktop/LayoutLook.h"

#include "engine/object/Find.h"
#include "engine/object/UIRect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutMark.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace layout_detail {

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

// A lit tab: its list shows.
void CheckTab(const LayoutMark& mark, const std::string& path, std::vector<LayoutFinding>& out) {
  const SceneObject* list = mark.target ? mark.target->GetObject() : nullptr;
  if (list && (!Shows(list) || CanvasGroup::GroupAlpha(list) < 0.5f))
    out.push_back({LayoutKind::kTabWithoutList, path, "lit, and its list " + ObjectPath(list) + " does not show"});
}

// The guide over a face (its ink): over its eyes and mouth where its step acts on the face, over any of
// it where its step acts elsewhere.
void CheckGuidesOverFace(const std::string& path, const Rect& ink, const std::vector<GuideMark>& guides,
                         std::vector<LayoutFinding>& out) {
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

}  // namespace layout_detail
}  // namespace engine
