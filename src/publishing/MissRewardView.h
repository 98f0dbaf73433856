#pragma once
#include "src/core/EngineUse.h"
#include "src/core/Singleton.h"

// The notice that no rewarded video is available; its first child button closes it.
class MissRewardView : public Singleton<MissRewardView> {
 public:
  void Show();
  void Hide();
  void HideImmediately();
  void OnFirstFrame() override;
  static void Register();
};
