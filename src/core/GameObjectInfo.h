#pragma once
#include <string>

#include "src/core/EngineUse.h"

// The name of the template an object was made from (what a dropped or placed item stands for).
class GameObjectInfo : public Component {
 public:
  std::string valueName;

  // Takes the object's own name (used while building scenes).
  void EditorInitWithSelf();

  static void Register();
};
