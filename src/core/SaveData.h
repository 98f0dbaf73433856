#pragma once

// Play counts of seven levels, in memory only.
struct SaveData {
  int lv1Count = 0;
  int lv2Count = 0;
  int lv3Count = 0;
  int lv4Count = 0;
  int lv5Count = 0;
  int lv6Count = 0;
  int lv7Count = 0;

  // The counter of level 1 to 7; 0 for any other index.
  int GetCount(int levelIndex) const;
  bool IsNewLevel(int levelIndex) const;
  // One of the levels not played yet, drawn uniformly; 0 when every level was played.
  int GetRandomNewLevel() const;
  bool AllLevelIsFinish() const;

  static void Register();
};
