// The object model's lookups by registered type: declared with the objects, answered by the registry.
#include "engine/base/Log.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

std::string_view Component::TypeName() const { return typeInfo_ ? std::string_view(typeInfo_->name) : "Component"; }

const TypeInfo* SceneObject::TypeInfoOf(const std::type_info& t) { return TypeRegistry::Get().FindByCpp(t); }

// Matches derived types too, so a base type's name returns the first live component that is one,
// in component order. An unknown name gives null without an error line.
Component* SceneObject::GetComponentByName(std::string_view typeName) const {
  const TypeInfo* t = TypeRegistry::Get().Find(typeName);
  if (!t) return nullptr;
  for (auto& c : components_)
    if (!c->IsDestroyed() && c->GetTypeInfo() && c->GetTypeInfo()->IsA(t)) return c.get();
  return nullptr;
}

Component* SceneObject::AddComponentByName(std::string_view typeName) {
  const TypeInfo* t = TypeRegistry::Get().Find(typeName);
  if (!t || !t->isComponent || !t->createComponent) {
    Log::Error("AddComponent: no component type named \"" + std::string(typeName) + "\"");
    return nullptr;
  }
  // Transforms are not added a second time: the name UIRect goes through EnsureRect, and other
  // transform names return the one already there.
  if (t->IsA(TypeRegistry::Get().FindByCpp(typeid(Transform)))) {
    if (t->cppType == typeid(UIRect)) return EnsureRect();
    return transform_;
  }
  auto c = t->createComponent();
  // Taken before the move, which leaves c empty.
  Component* raw = c.get();
  Attach(std::move(c), t);
  return raw;
}

// A component of a derived type already satisfies the request, so nothing is added then.
Component* SceneObject::GetOrAddComponentByName(std::string_view typeName) {
  if (auto* c = GetComponentByName(typeName)) return c;
  return AddComponentByName(typeName);
}

}  // namespace engine
