#pragma once
#include "src/core/EngineUse.h"

// On a drag tool of the dress-up model: makes its item hop when an item of its type is chosen.
class DressUpUseToolAnim : public Component {
 public:
  Ref<Transform> item;

  void Play();
  static void Register();
};
