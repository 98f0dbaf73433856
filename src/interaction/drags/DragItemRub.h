#pragma once
#include "src/core/EngineUse.h"

// Jiggles a picture out and back twice, with two rub sounds.
class DragItemRub : public Component {
 public:
  Ref<UIRect> displayTran;
  void AnimPlay();
  static void Register();
};
