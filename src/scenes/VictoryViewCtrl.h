#pragma once
#include "src/core/EngineUse.h"

// A stub of the victory view's role that only logs.
class VictoryViewCtrl : public Component {
 public:
  static inline Ref<VictoryViewCtrl> Instance;
  void OnCreated() override;
  void Show();

  static void Register();
};
