#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "src/core/Singleton.h"

struct LimitExecStruct {
  std::string key;
  double lastExecTime = 0;  // game clock; double so limits hold at tiny time scales
};

// Lets a keyed action through at most once per interval, counted per owning component; an interval
// below 0 means once only (until the scene changes). Owners are keyed by their never-reused id.
class LimitExec : public Singleton<LimitExec> {
 public:
  bool IsUsable(const std::string& key, float intervalTime, const Component* component);

  static void Register();

 private:
  std::unordered_map<uint64_t, std::unordered_map<std::string, LimitExecStruct>> data;
};

// Lets a keyed action through once per owning component.
class LimitOnceExec : public Singleton<LimitOnceExec> {
 public:
  bool IsUsable(const std::string& key, const Component* component);

  static void Register();

 private:
  std::unordered_map<uint64_t, std::vector<std::string>> data;
};
