#pragma once
#include <string>

#include "src/core/EngineUse.h"

// The rewarded-unlock events, broadcast to every listening component: "RefreshAll" (reward
// readiness changed) and "FinishReward" (an item was unlocked).
struct RewardBtnEvent {
  std::string EventName;
  std::string rewardKey;
  Ref<SceneObject> clickGO;

  static void RefreshAll();
  static void FinishReward(const std::string& rewardKey, SceneObject* clickGO);
  static void Trigger(const std::string& name);

  static void Register();
};
