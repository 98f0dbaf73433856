/*
 * Declares a component with three plain fields and two empty check overloads.
 */
#pragma once
#include "src/core/EngineUse.h"

// A check stub: nothing happens.
class DragToTrigger : public Component {
 public:
  Ref<Transform> Point;
  bool isDraging = false;
  unsigned castLayerMask = 0;
  void TriggerCheck() {}
  void TriggerCheck(Vec3) {}
  static void Register();
};
