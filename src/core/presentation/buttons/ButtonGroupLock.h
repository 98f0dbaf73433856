#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "src/core/EngineUse.h"

// Registers its object under its group name for the whole run. Entries are weak: a destroyed
// button reads as absent and is dropped when its group gains an entry.
class ButtonGroupLock : public Component {
 public:
  std::string groupName;

  // CoreState
  static std::unordered_map<std::string, std::vector<Ref<SceneObject>>>& BtnDic();

  void OnCreated() override;

  static void Register();
};
