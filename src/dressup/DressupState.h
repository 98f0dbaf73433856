#pragma once
#include <string>
#include <vector>

#include "src/dressup/DressUpEvent.h"
#include "src/dressup/ScreenShotEvent.h"

// What dress-up keeps for one run, reached through the types that own each value. The engine makes
// it on first use and drops it when it shuts down, so every run starts from these defaults as a fresh
// launch does. A value dress-up keeps beyond one object belongs here, not in a static.
struct DressupState {
  // RewardBtn: the reward keys unlocked (nothing is stored), and whether the missing lock template
  // was logged.
  std::vector<std::string> usedKeyList;
  bool noRewardTemplateLogged = false;
  // The one record each of these fills and broadcasts.
  ScreenShotEvent screenShotEvent;
  DressUpEvent dressUpEvent;

  static DressupState& Get();
};
