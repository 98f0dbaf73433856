#pragma once
#include "src/core/EngineUse.h"

// A rising level-up show: fade in, spin, the picture rises and settles, then "小升级".
class ItemShowAnim : public Component {
 public:
  Ref<Transform> image;

  void Show();

  static void Register();
};
