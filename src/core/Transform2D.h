#pragma once
#include "src/core/EngineUse.h"

// Small 2D helpers on transforms, random booleans and layer masks.
class Transform2D {
 public:
  // Turns tran about the screen axis so its X axis points at the target in the XY plane.
  static void LookAt(Transform* tran, Transform* lookAtTarget);
};

class RandomTools {
 public:
  static bool GetBool(float SuccessRate);
};

class MyLayerMask {
 public:
  static int Get(std::string_view layerName);
};
