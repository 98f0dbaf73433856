#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyADEvent.h"
#include "src/core/MyLanguageEvent.h"
#include "src/core/presentation/buttons/GroupBtnEvent.h"

class BangScreenView;

// What the core keeps for one run, reached through the types that own each value. The engine makes
// it on first use and drops it when it shuts down, so every run starts from these defaults as a
// fresh launch does. A value the game keeps beyond one object belongs here, not in a static.
struct CoreState {
  // Globe
  float screenW = 0;
  float screenH = 0;
  int LV_Num = 0;
  std::string lashenjingtouSound = "拉伸镜头";
  // DontDestoryGO: the keys taken.
  std::vector<std::string> keyNameList;
  // The one record each of these fills and broadcasts; the banner event last sent.
  MyLanguageEvent languageEvent;
  GroupBtnEvent groupBtnEvent;
  MyADEvent lastADEvent;
  // ButtonGroupLock: the buttons of each group.
  std::unordered_map<std::string, std::vector<Ref<SceneObject>>> buttonGroups;
  // The notch bar kept across scenes.
  Ref<BangScreenView> keptBangScreenView;

  static CoreState& Get();
};
