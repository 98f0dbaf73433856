#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"

// Saves the objects placed under a parent (template name and local placement) as JSON records in
// one stored string, and makes them again from its templates.
class GameObjectSL : public Component {
 public:
  Ref<Transform> itemParent;
  std::string saveKey = "GameObjectSLKey";
  std::vector<Ref<SceneObject>> prefabs;
  std::string linkChar = "|$|";

  // Each direct child of itemParent, in sibling order, as one record followed by linkChar.
  void Save();
  // Makes one object per stored record, beside those already under itemParent. A record that does
  // not read or names a missing template is skipped with an error line.
  void Load();
  // The object made from one record, or none.
  SceneObject* Json2GameObject(const std::string& json);

  static void Register();
};
