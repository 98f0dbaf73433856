#pragma once
#include <vector>

#include "src/interaction/repeats/FloatValueDrag.h"

class ViewItemDisplay;

// The same over lists of pictures, with hint views while dragging and from Play to the finish.
class DragWithFloatValue2 : public FloatValueDrag {
 public:
  Ref<Transform> DragItem;
  Ref<Transform> targetPos;
  std::vector<Ref<Transform>> displayItems;
  std::vector<Ref<Transform>> hideItems;
  Ref<ViewItemDisplay> guideView;
  Ref<Transform> guideUI;

  DragWithFloatValue2() : FloatValueDrag(0) {}
  void Play();
  void FloatValueAdd();
  void Finish();
  void OnFirstFrame() override;
  static void Register();
};
