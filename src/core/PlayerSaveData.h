#pragma once
#include <string>

// Map progress of the generic level map, and a boolean under any key, in the persistent store.
class PlayerSaveData {
 public:
  static int GetLastLevel();
  static void SetLastLevel(int value);
  // 0 when never written; any stored negative value reads -1.
  static int GetPassedLevel();
  // Stores the value only when it is greater than the current reading.
  static void SetPassedLevel(int value);
  static void ClearPassedLevel();
  static bool GetBool(const std::string& key);
  static void SetBool(const std::string& key, bool value);
};
