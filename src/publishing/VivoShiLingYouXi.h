#pragma once
#include "src/core/EngineUse.h"

// The store's age badge: shown in the Vivo store edition and the Oppo game centre.
class VivoShiLingYouXi : public Component {
 public:
  void OnFirstFrame() override;
  static void Register();
};
