#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/object/SceneObject.h"

namespace engine {

// Walks every object of the loaded scenes depth first, scene by scene; stops when fn answers false.
void ForEachObject(const std::function<bool(SceneObject*)>& fn, bool includeInactive);

// An active object by name, or by a path of names ("Canvas/Panel/Button"; a leading "/" means a root).
SceneObject* FindObject(std::string_view nameOrPath);
// The same, inactive objects included (tests and tools).
SceneObject* FindObjectIncludingInactive(std::string_view nameOrPath);

template <class T>
T* FindComponent(bool includeInactive = false) {
  T* found = nullptr;
  ForEachObject(
      [&](SceneObject* o) {
        found = o->GetComponent<T>();
        return found == nullptr;
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
  std::vector<T*> out;
  ForEachObject(
      [&](SceneObject* o) {
        for (auto* c : o->GetComponents<T>()) out.push_back(c);
        return true;
      },
      includeInactive);
  return out;
}

template <class T>
int CountComponents(bool includeInactive = false) {
  int n = 0;
  ForEachObject(
      [&](SceneObject* o) {
        n += static_cast<int>(o->GetComponents<T>().size());
        return true;
      },
      includeInactive);
  return n;
}

}  // namespace engine
