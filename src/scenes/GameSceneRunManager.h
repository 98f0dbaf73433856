#pragma once
#include "src/core/EngineUse.h"

// An otherwise empty object kept across scene changes; it holds the back key's first-press flag.
class GameSceneRunManager : public Component {
 public:
  // True until the back key's first press of the run (ScenesState).
  static bool& IsFirstClickExitBtn();

  void OnFirstFrame() override;
  void Play() {}

  static void Register();
};
