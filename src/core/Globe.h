#pragma once
#include <string>

// Game-wide values kept in memory only.
struct Globe {
  static inline float screenW = 0;
  static inline float screenH = 0;
  // The story level due next: 0 at launch.
  static inline int LV_Num = 0;
  static inline std::string lashenjingtouSound = "拉伸镜头";
  static void Reset();
};
