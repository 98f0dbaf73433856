#pragma once
#include "src/core/EngineUse.h"

// A marker a scene may place; nothing reads it.
class UISwitchAndDragBtnCreate : public Component {
 public:
  static void Register();
};
