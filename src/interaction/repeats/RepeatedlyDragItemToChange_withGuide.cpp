/*
 * Registers the withGuide variant with RepeatedlyDragItemToChange as its base, adding just the
 * GuideParent field.
 */
#include "src/interaction/repeats/RepeatedlyDragItemToChange_withGuide.h"

void RepeatedlyDragItemToChange_withGuide::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<RepeatedlyDragItemToChange_withGuide, RepeatedlyDragItemToChange>("RepeatedlyDragItemToChange_withGuide")
      .Field("GuideParent", &RepeatedlyDragItemToChange_withGuide::GuideParent);
}
