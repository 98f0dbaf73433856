#pragma once
#include <string>

// Game-wide values kept in memory only, for the run (CoreState).
struct Globe {
  static float& screenW();
  static float& screenH();
  // The story level due next: 0 at launch.
  static int& LV_Num();
  static std::string& lashenjingtouSound();
};
