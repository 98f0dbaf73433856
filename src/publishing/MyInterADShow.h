#pragma once
#include "src/core/EngineUse.h"

// Asks for an interstitial when its scene opens (at most once per 8 s), outside Oppo and Vivo.
class MyInterADShow : public Component {
 public:
  bool IsAutoShowGGInter = true;
  bool IsAutoShowCBInter = false;
  bool IsAutoShowJuHeInter = false;

  void ShowAD();
  void OnCreated() override { ShowAD(); }

  static void Register();
};
