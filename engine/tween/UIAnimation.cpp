/*
 * Describes the UI animation records to the type registry and passes a part's choice of ease on to
 * a tween. Registration goes from the enums to the four part types and then to the record that
 * holds them.
 */
#include "engine/tween/UIAnimation.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void UIAnimationPart::ApplyEase(Tween& t) const {
  if (easeSelection == 0)
    t.SetEase(ease);
  else if (easeSelection == 1)
    t.SetEase(curve);
}

namespace {
// Starts the record of a part type with the fields of the shared base, so each caller adds just
// the fields of its own part.
template <class P>
TypeBuilder<P> PartType(std::string_view name) {
  return TypeRegistry::Get()
      .RecordType<P>(name)
      .Field("enabled", &UIAnimationPart::enabled)
      .Field("easeSelection", &UIAnimationPart::easeSelection)
      .Field("ease", &UIAnimationPart::ease)
      .Field("curve", &UIAnimationPart::curve)
      .Field("startDelay", &UIAnimationPart::startDelay)
      .Field("duration", &UIAnimationPart::duration);
}
}  // namespace

void RegisterUIAnimationTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  // These names and numbers are written by hand and must agree with the enums in the header; a
  // value added there needs an entry here.
  r.EnumType<UIAnimationKind>("UIAnimationKind", {{"In", 0}, {"Out", 1}, {"State", 2}});
  r.EnumType<UIAnimationDirection>(
      "UIAnimationDirection",
      {{"Left", 0}, {"Right", 1}, {"Top", 2}, {"Bottom", 3}, {"TopLeft", 4}, {"TopCenter", 5}, {"TopRight", 6},
       {"MiddleLeft", 7}, {"MiddleCenter", 8}, {"MiddleRight", 9}, {"BottomLeft", 10}, {"BottomCenter", 11},
       {"BottomRight", 12}, {"Custom", 13}});
  PartType<UIMovePart>("UIMovePart")
      .Field("direction", &UIMovePart::direction)
      .Field("customPosition", &UIMovePart::customPosition);
  PartType<UIRotatePart>("UIRotatePart")
      .Field("rotation", &UIRotatePart::rotation)
      .Field("rotateMode", &UIRotatePart::rotateMode);
  PartType<UIScalePart>("UIScalePart").Field("scale", &UIScalePart::scale);
  PartType<UIFadePart>("UIFadePart").Field("alpha", &UIFadePart::alpha);
  r.RecordType<UIAnimation>("UIAnimation")
      .Field("kind", &UIAnimation::kind)
      .Field("move", &UIAnimation::move)
      .Field("rotate", &UIAnimation::rotate)
      .Field("scale", &UIAnimation::scale)
      .Field("fade", &UIAnimation::fade);
}

}  // namespace engine
