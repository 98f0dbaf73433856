#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"

// An object that survives scene changes, one per key; a later one with a taken key destroys itself.
class DontDestoryGO : public Component {
 public:
  std::string keyName;
  // Keys taken during this run (CoreState); it only grows.
  static std::vector<std::string>& keyNameList();
  void OnCreated() override;

  static void Register();
};
