#pragma once
#include "src/scenes/stepgames/BanShouLuoSiAnim.h"

// Unscrewing with a wrench (side view to top view).
class BanShouLuoSiAnim2 : public BanShouLuoSiAnim {
 public:
  BanShouLuoSiAnim2() { HideWhenFinish = false; }
  static void Register();

 protected:
  Views Kind() const override { return {false, -180, true, false, true, false}; }
};
