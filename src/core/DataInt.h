#pragma once
#include "src/core/EngineUse.h"

// Four integers set in the scene for other components to read.
class DataInt : public Component {
 public:
  int TypeId = 0;
  int Index = 0;
  int intValue1 = 0;
  int intValue2 = 0;

  static void Register();
};
