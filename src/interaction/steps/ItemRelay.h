#pragma once
#include "src/interaction/steps/UIInteractiveItem.h"

// Finishes one sequence, plays another, and moves its own on.
class ItemRelay : public UIInteractiveItem {
 public:
  Ref<SceneObject> endItem;
  Ref<SceneObject> startItem;
  void SetEnable(bool value) override;
  static void Register();
};
