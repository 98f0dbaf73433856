#pragma once
#include "src/core/EngineUse.h"

// Keeps its object inside the rectangle of two corner markers.
class DragItemRangeArea : public Component {
 public:
  Ref<Transform> leftTop;
  Ref<Transform> rightBottom;
  void Play() {}
  void OnAfterFrame() override;
  static void Register();
};
