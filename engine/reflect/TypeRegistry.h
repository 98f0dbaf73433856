#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/Component.h"
#include "engine/reflect/Variant.h"

namespace engine {

using Json = nlohmann::json;

class ReadContext;
class WriteContext;
class CopyContext;

struct FieldInfo {
  std::string name;
  // Reads the field of obj from j; false with an error in ctx when j does not fit.
  std::function<bool(void* obj, const Json& j, ReadContext& ctx)> read;
  std::function<Json(const void* obj, WriteContext& ctx)> write;
  // Copies the field from src to dst, remapping references inside the copied tree.
  std::function<void(void* dst, const void* src, CopyContext& ctx)> copy;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component* target, const Variant& arg)> invoke;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  bool Parse(const Json& j, int& out) const;
  std::string NameOf(int v) const;
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::type_index cppType = typeid(void);
  bool isComponent = false;
  std::function<std::shared_ptr<Component>()> createComponent;
  // Records: a default-made value, type-erased.
  std::function<std::shared_ptr<void>()> createRecord;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  bool IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
      if (t == other) return true;
    return false;
  }
  // Own fields and those of every base, base first.
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view name) const;
};

template <class T>
class TypeBuilder;

// One registry of every component and record type: factories, fields and callable methods.
class TypeRegistry {
 public:
  static TypeRegistry& Get();

  template <class T, class Base = engine::Component>
  TypeBuilder<T> ComponentType(std::string_view name);
  template <class T>
  TypeBuilder<T> RecordType(std::string_view name);
  template <class E>
  void EnumType(std::string_view name, std::vector<std::pair<std::string, int>> values);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* FindByCpp(const std::type_info& t) const;
  const TypeInfo* FindByCpp(std::type_index t) const;
  const EnumInfo* FindEnum(std::type_index t) const;
  std::vector<const TypeInfo*> AllTypes() const;

  // Once per module: answers true the first time it is asked with this key.
  bool FirstTime(std::string_view moduleKey);

  TypeInfo* Add(std::string_view name, std::type_index cpp);
  // Links a type to its base, now or as soon as the base registers (modules register in any order).
  void LinkBase(TypeInfo* type, std::type_index base);

 private:
  TypeRegistry();
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byCpp_;
  std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums_;
  std::vector<std::string> modules_;
  std::vector<std::pair<TypeInfo*, std::type_index>> waitingForBase_;
};

// Calls a method by name on one component: the most-derived of that name, overload chosen by the argument.
// Answers whether the component has such a method.
bool InvokeMethod(Component* target, std::string_view method, const Variant& arg);
// Finds the method a call would run, or none.
const MethodInfo* FindMethod(const TypeInfo* type, std::string_view method, const Variant& arg);

// Calls the method on every component of the object that has it (disabled ones too; not when the
// object is inactive). With requireReceiver, logs an error when none answers. Answers whether one did.
bool CallByName(SceneObject* object, std::string_view method, const Variant& arg = {}, bool requireReceiver = false);

}  // namespace engine

#include "engine/reflect/FieldCodec.h"

namespace engine {

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo* info) : info_(info) {}

  // A field read from scene data, copied with the object.
  template <class F, class C>
  TypeBuilder& Field(std::string_view name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member belongs to another type");
    FieldInfo f;
    f.name = std::string(name);
    f.read = [member](void* obj, const Json& j, ReadContext& ctx) {
      return FieldCodec<F>::Read(j, Self(obj)->*member, ctx);
    };
    f.write = [member](const void* obj, WriteContext& ctx) {
      return FieldCodec<F>::Write(Self(const_cast<void*>(obj))->*member, ctx);
    };
    f.copy = [member](void* dst, const void* src, CopyContext& ctx) {
      FieldCodec<F>::Copy(Self(dst)->*member, Self(const_cast<void*>(src))->*member, ctx);
    };
    info_->fields.push_back(std::move(f));
    return *this;
  }

  // A field behind a getter and a setter.
  template <class G, class S>
  TypeBuilder& Property(std::string_view name, G getter, S setter) {
    using V = std::remove_cvref_t<decltype((std::declval<T*>()->*getter)())>;
    FieldInfo f;
    f.name = std::string(name);
    f.read = [setter](void* obj, const Json& j, ReadContext& ctx) {
      V v{};
      if (!FieldCodec<V>::Read(j, v, ctx)) return false;
      (Self(obj)->*setter)(v);
      return true;
    };
    f.write = [getter](const void* obj, WriteContext& ctx) {
      return FieldCodec<V>::Write((Self(const_cast<void*>(obj))->*getter)(), ctx);
    };
    f.copy = [getter, setter](void* dst, const void* src, CopyContext& ctx) {
      V v{};
      FieldCodec<V>::Copy(v, (Self(const_cast<void*>(src))->*getter)(), ctx);
      (Self(dst)->*setter)(v);
    };
    info_->fields.push_back(std::move(f));
    return *this;
  }

  // A method callable by name (CallByName, CallLater, callback lists, buttons).
  template <class C, class R>
  TypeBuilder& Method(std::string_view name, R (C::*pmf)()) {
    static_assert(std::is_base_of_v<C, T>);
    MethodInfo m;
    m.name = std::string(name);
    m.arg = ArgKind::None;
    m.invoke = [pmf](engine::Component* c, const Variant&) { (static_cast<T*>(c)->*pmf)(); };
    info_->methods.push_back(std::move(m));
    return *this;
  }
  template <class C, class R, class A>
  TypeBuilder& Method(std::string_view name, R (C::*pmf)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    MethodInfo m;
    m.name = std::string(name);
    m.arg = ArgKindOf<A>();
    m.invoke = [pmf](engine::Component* c, const Variant& v) {
      detail::Bare<A> a{};
      if (!FromVariant(v, a)) return;
      (static_cast<T*>(c)->*pmf)(a);
    };
    info_->methods.push_back(std::move(m));
    return *this;
  }

  TypeInfo* Info() const { return info_; }

 private:
  static T* Self(void* obj) {
    if constexpr (std::is_base_of_v<engine::Component, T>)
      return static_cast<T*>(static_cast<engine::Component*>(obj));
    else
      return static_cast<T*>(obj);
  }
  TypeInfo* info_;
};

template <class T, class Base>
TypeBuilder<T> TypeRegistry::ComponentType(std::string_view name) {
  static_assert(std::is_base_of_v<engine::Component, T>);
  static_assert(std::is_base_of_v<Base, T>);
  TypeInfo* info = Add(name, typeid(T));
  info->isComponent = true;
  if constexpr (!std::is_same_v<T, Base>) LinkBase(info, typeid(Base));
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info->createComponent = [] {
      auto c = std::make_shared<T>();
      InitComponent<T>(c.get());
      return std::static_pointer_cast<engine::Component>(c);
    };
  }
  return TypeBuilder<T>(info);
}

template <class T>
TypeBuilder<T> TypeRegistry::RecordType(std::string_view name) {
  TypeInfo* info = Add(name, typeid(T));
  info->isComponent = false;
  info->createRecord = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
  return TypeBuilder<T>(info);
}

template <class E>
void TypeRegistry::EnumType(std::string_view name, std::vector<std::pair<std::string, int>> values) {
  auto e = std::make_unique<EnumInfo>();
  e->name = std::string(name);
  e->values = std::move(values);
  enums_[typeid(E)] = std::move(e);
}

}  // namespace engine
