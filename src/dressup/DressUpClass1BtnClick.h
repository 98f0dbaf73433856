#pragma once
#include "src/core/EngineUse.h"

class DressUpSystemCreate2;

// A category button or a drag tool: opens its type's category, and hops to draw the eye.
class DressUpClass1BtnClick : public Component {
 public:
  Ref<DressUpSystemCreate2> modelManager;
  Vec3 startVector;
  float moveY_num = 0;
  bool isjump = false;
  bool isScale = false;

  void OnCreated() override;
  void OnFirstFrame() override;
  void Click();
  void InitInvoke();
  static void Register();
};
