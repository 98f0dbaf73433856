#pragma once
#include <limits>

#include "src/core/EngineUse.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RewardBtnEvent.h"

// What the publishing shell keeps for one run, reached through the types that own each value. The
// engine makes it on first use and drops it when it shuts down, so every run starts from these
// defaults as a fresh launch does. A value the shell keeps beyond one object belongs here, not in a
// static.
struct PublishingState {
  // MyADManager: the one kept for the run, when the user last closed the banner (game time), and the
  // actions of the rewarded video that is playing.
  Ref<MyADManager> adManager;
  double bannerCloseTime = std::numeric_limits<float>::lowest();
  RewardAction mFinishAction;
  RewardAction mCloseAction;
  // RewardBtnEvent: the record every event goes out from, keeping the key and object of the last.
  RewardBtnEvent lastRewardBtnEvent;

  static PublishingState& Get();
};
