#pragma once
#include "src/core/EngineUse.h"

class DressUpSystemCreate2;

// An item button: puts its item on, or takes its type off for a "clear" item.
class DressUpClass2BtnClick : public Component {
 public:
  Ref<DressUpSystemCreate2> modelManager;
  bool isTemp = false;

  void OnCreated() override;
  void Click();
  static void Register();
};
