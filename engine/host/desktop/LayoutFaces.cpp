// Faces and pictures meant to be seen whole (LayoutMark): nothing not their own over them, the screen's
// edge not across them; and pictures drawn as a placeholder for want of their image.
#include "engine/host/desktop/LayoutLook.h"

#include "engine/object/Find.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutMark.h"

namespace engine {
namespace layout_detail {
namespace {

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

}  // namespace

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
          CheckTab(*mark, path, out);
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
        if (face) CheckGuidesOverFace(path, ink, guides, out);
        return true;
      },
      false);
}

// A picture drawn as the placeholder box of a sprite whose image is missing.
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

}  // namespace layout_detail
}  // namespace engine
