#pragma once
#include "src/interaction/repeats/FloatValueDrag.h"

// Progress by repeated contacts: ten calls of FloatValueAdd reveal or remove a picture and move
// the drag steps' sequencer on twice. Calls after the value reached 1 are ignored.
class DragWithFloatValue : public FloatValueDrag {
 public:
  Ref<Transform> targetItem;
  bool isToDisplay = false;
  bool changeDisplayWhenStart = true;

  DragWithFloatValue() : FloatValueDrag(2) {}
  void FloatValueAdd();
  void Finish();
  void OnFirstFrame() override;
  static void Register();
};
