#pragma once
#include "src/core/EngineUse.h"
#include "src/interaction/repeats/RepeatedlyDragItemToChange.h"

// The same part with a guide holder field that nothing reads.
class RepeatedlyDragItemToChange_withGuide : public RepeatedlyDragItemToChange {
 public:
  Ref<Transform> GuideParent;

  static void Register();
};
