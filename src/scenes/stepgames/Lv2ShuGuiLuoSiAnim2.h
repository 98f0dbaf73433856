#pragma once
#include "src/scenes/stepgames/Lv2ShuGuiLuoSiAnim.h"

// Screwing out; the dropped tool is optional (PlayTest runs the drop without one).
class Lv2ShuGuiLuoSiAnim2 : public Lv2ShuGuiLuoSiAnim {
 public:
  void PlayTest() { Drop(nullptr); }
  static void Register();

 protected:
  Views Kind() const override { return {false, -180, true, false, true, false}; }
  bool OptionalTarget() const override { return true; }
  void Ending() override;
};
