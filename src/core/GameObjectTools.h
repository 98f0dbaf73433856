#pragma once
#include <string_view>
#include <vector>

#include "src/core/EngineUse.h"

// Creation of objects from templates, destruction and activation helpers. Absent entries are skipped.
class GameObjectTools {
 public:
  // A copy of the template under parent at local position 0 and scale 1, named without "(Clone)".
  static SceneObject* CreateEntity(const SceneObject* prefab, Transform* parent);
  // The same from a template path; none (and "不存在的prefab") when there is no template.
  static SceneObject* CreateEntity(std::string_view path, Transform* parent);
  static void Destroy(SceneObject* go);
  static void Destroy(Component* go);
  // Destroys at once the object of every present entry, first to last.
  static void Destroy(const std::vector<Component*>& goArray);
  // Entry index on, every other off; an index out of range switches all off.
  static void SetActive(const std::vector<SceneObject*>& goArray, int index);
  static void SetActive(SceneObject* go, bool value);
  static void SetActive(Component* go, bool value);
};
