#pragma once
#include "src/core/EngineUse.h"

// A marker of the scene builders; it does nothing.
class EditorMarkPos : public Component {
 public:
  static void Register();
};
