#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "src/core/EngineUse.h"

// Helpers on transforms: children by name, nearest entries, random picks, clearing.
class MethodExtensionForTransform {
 public:
  static Transform* GetRoot(Transform* thisTran);
  static Transform* AddChild(Transform* thisTran, std::string_view childName);
  static UIRect* AddChildRect(Transform* thisTran, std::string_view childName);
  static Transform* FindOrAddChild(Transform* thisTran, std::string_view childName);
  static UIRect* FindOrAddChildRect(Transform* thisTran, std::string_view childName);
  // Every descendant with exactly this name, depth first, each before its own children.
  static std::vector<Transform*> FindChilds(Transform* thisTran, std::string_view childName);
  static Transform* FindFuzzy(Transform* thisTran, const std::vector<std::string>& childNames);
  // Nearest by world distance; absent entries skipped; the earlier of equals wins.
  static Transform* GetClosestChild(Transform* thisTran, const std::vector<Transform*>& childs);
  static Transform* GetClosestChild(Transform* thisTran, const std::vector<Ref<Transform>>& childs);
  static std::vector<Transform*> GetAllChild(Transform* thisTran);
  static std::vector<UIRect*> GetAllChild(UIRect* thisTran);
  template <class T>
  static std::vector<T*> GetAllChild(Transform* thisTran) {
    std::vector<T*> out;
    if (!IsAlive(thisTran)) return out;
    for (int i = 0; i < thisTran->ChildCount(); ++i) out.push_back(thisTran->GetChild(i)->GetObject()->GetComponent<T>());
    return out;
  }
  static std::vector<SceneObject*> GetAllChildGO(Transform* thisTran);
  static Transform* GetRandomChild(Transform* thisTran);
  static Transform* GetRandomTran(const std::vector<Transform*>& trans);
  static std::vector<Transform*> FindAllChildWithStartName(Transform* thisTran, std::string_view startName);
  static std::vector<Transform*> FindAllChildWith(Transform* thisTran, std::string_view startName,
                                                  std::string_view endName);
  // Destroys at once every child, last first.
  static void DestoryAllChild(Transform* thisTran);
};

// Components by registered type name.
class MethodExtensionForComponent {
 public:
  static Component* AddComponentWithName(SceneObject* go, std::string_view componentName);
  static Component* AddComponentWithName(Transform* tran, std::string_view componentName);
  static Component* GetOrAddComponentWithName(SceneObject* go, std::string_view componentName);
  static Component* GetOrAddComponentWithName(Transform* tran, std::string_view componentName);
};

// Get-or-add of a component type, and a walk over an object tree.
class MethodExtensionForEngine {
 public:
  template <class T>
  static T* GetOrAddComponent(Component* child, bool enable) {
    if (!IsAlive(child)) return nullptr;
    T* t = child->GetObject()->GetOrAddComponent<T>();
    if (enable && t && t->CanBeDisabled()) t->SetEnabled(true);
    return t;
  }
  template <class T>
  static T* GetOrAddComponent(Transform* tran) {
    if (!IsAlive(tran)) return nullptr;
    T* t = tran->GetObject()->GetOrAddComponent<T>();
    if (t && t->CanBeDisabled()) t->SetEnabled(true);
    return t;
  }
  template <class T>
  static T* GetOrAddComponent(SceneObject* go) {
    if (!IsAlive(go)) {
      const TypeInfo* info = TypeRegistry::Get().FindByCpp(typeid(T));
      Log::Error(std::string("the object is absent") + "__type:" + (info ? info->name : "?"));
      return nullptr;
    }
    T* t = go->GetOrAddComponent<T>();
    if (t && t->CanBeDisabled()) t->SetEnabled(true);
    return t;
  }
  template <class T>
  static void RemoveComponentTry(SceneObject* go) {
    if (!IsAlive(go)) return;
    if (T* t = go->GetComponent<T>()) DestroyNow(t);
  }
  // f on o, then on each child in sibling order (each object before its descendants).
  static void walk(SceneObject* o, const std::function<void(SceneObject*)>& f);
};
