#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "src/core/EngineUse.h"

// Finds active objects of the loaded scenes by name or path, trying the lower-case name and suffixes.
class GameObjectSelecter {
 public:
  static SceneObject* Find(std::string_view name);
  static SceneObject* FindWithExpand(std::string_view name, const std::vector<std::string>& expandNames);
  static SceneObject* FindButton(std::string_view name);
  static SceneObject* FindTrigger(std::string_view name);
  static SceneObject* FindDragItem(std::string_view name);
};

// Finds children below a transform by name or "/" path, trying the lower-case name.
class TransformSelecter {
 public:
  static Transform* FindChild(Transform* parent, std::string_view name);
  static Transform* FindWithExpand(Transform* parent, const std::vector<std::string>& expandNames);
};
