#pragma once
#include <string>

#include "src/core/EngineUse.h"

// Scene component base with one instance per type: found in the scene, or made on first use.
// It lives and dies with its scene; afterwards the cached instance reads as absent.
template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    if (T* t = instance_.Get()) return t;
    instance_.Reset(FindComponent<T>());
    // With two or more placed in the scenes, the first one found serves and nothing is made.
    if (CountComponents<T>() >= 2) return instance_.Get();
    if (!instance_) {
      SceneObject* o = SceneObject::Create("(singleton) " + TypeNameOf());
      instance_.Reset(o->AddComponent<T>());
    }
    return instance_.Get();
  }
  // Whether an instance exists now, without making one.
  static bool Exists() { return static_cast<bool>(instance_) || FindComponent<T>() != nullptr; }

 private:
  static std::string TypeNameOf() {
    const TypeInfo* t = TypeRegistry::Get().FindByCpp(typeid(T));
    return t ? t->name : std::string("Singleton");
  }
  static inline Ref<T> instance_;
};
