#pragma once
#include "src/core/EngineUse.h"

enum class BackActionType { ExitGame = 0, BackToMap = 1, BackToStart = 2 };

// The Android back key of a scene: closes a native ad, or gives the edition's way out.
class BackBtnAction : public Component {
 public:
  BackActionType backActionType = BackActionType::ExitGame;

  void OnFrame() override;
  // The exit way of the edition (nothing unless backActionType is ExitGame).
  void ExitAction();
  static void Register();
};
