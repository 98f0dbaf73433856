/*
 * Holds one argument of a call by name and converts it to the C++ parameter type the call expects.
 * The constructors choose the stored alternative, Kind() reports it, and FromVariant picks at
 * compile time which kinds a parameter type accepts and how each is converted. ArgKindOf names the
 * matching kind from the type alone, without a value.
 */
#pragma once
#include <string>
#include <variant>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace engine {

// The order must match Variant::Storage one for one, because Kind() casts the variant's index to
// this enum: a float sits at index 3, and Float is 3.
enum class ArgKind { None, Bool, Int, Float, String, Vec2, Vec3, Object, Component };

// The one argument of a call by name.
struct Variant {
  using Storage =
      std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Ref<SceneObject>, Ref<Component>>;
  Storage value;

  Variant() = default;
  Variant(bool b) : value(b) {}  // NOLINT
  Variant(int i) : value(i) {}  // NOLINT
  Variant(float f) : value(f) {}  // NOLINT
  Variant(double d) : value(static_cast<float>(d)) {}  // NOLINT
  // Without this overload a string literal would become a bool, since pointer to bool is a
  // built-in conversion and ranks above one through std::string. s must not be null.
  Variant(const char* s) : value(std::string(s)) {}  // NOLINT
  Variant(std::string s) : value(std::move(s)) {}  // NOLINT
  Variant(Vec2 v) : value(v) {}  // NOLINT
  Variant(Vec3 v) : value(v) {}  // NOLINT
  Variant(SceneObject* o) : value(Ref<SceneObject>(o)) {}  // NOLINT
  Variant(Ref<SceneObject> o) : value(std::move(o)) {}  // NOLINT
  Variant(Component* c) : value(Ref<Component>(c)) {}  // NOLINT
  Variant(Ref<Component> c) : value(std::move(c)) {}  // NOLINT

  ArgKind Kind() const { return static_cast<ArgKind>(value.index()); }
  bool IsNone() const { return value.index() == 0; }
  // The object an object or component argument refers to; none otherwise.
  SceneObject* AsObject() const;
  Component* AsComponent() const;
};

// Converts an argument to a parameter type; false when it does not fit.
template <class A>
bool FromVariant(const Variant& v, A& out);

namespace detail {
template <class T>
using Bare = std::remove_cv_t<std::remove_reference_t<T>>;
}

// out is written only when the result is true. The returns assign first and then yield true
// through the comma operator.
template <class A>
bool FromVariant(const Variant& v, A& out) {
  using T = detail::Bare<A>;
  if constexpr (std::is_same_v<T, bool>) {
    if (auto* b = std::get_if<bool>(&v.value)) return out = *b, true;
    return false;
  } else if constexpr (std::is_same_v<T, int>) {
    if (auto* i = std::get_if<int>(&v.value)) return out = *i, true;
    return false;
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    if (auto* f = std::get_if<float>(&v.value)) return out = *f, true;
    // An int also fits a floating-point parameter, 3 becoming 3.0; the int branch refuses a float,
    // so no fraction is dropped.
    if (auto* i = std::get_if<int>(&v.value)) return out = static_cast<T>(*i), true;
    return false;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (auto* s = std::get_if<std::string>(&v.value)) return out = *s, true;
    return false;
  } else if constexpr (std::is_same_v<T, Vec2>) {
    if (auto* x = std::get_if<Vec2>(&v.value)) return out = *x, true;
    if (auto* y = std::get_if<Vec3>(&v.value)) return out = y->xy(), true;
    return false;
  } else if constexpr (std::is_same_v<T, Vec3>) {
    if (auto* x = std::get_if<Vec3>(&v.value)) return out = *x, true;
    if (auto* y = std::get_if<Vec2>(&v.value)) return out = Vec3(*y), true;
    return false;
  } else if constexpr (std::is_same_v<T, SceneObject*>) {
    // The kind decides success, not the pointer: a null from AsObject() still counts as converted.
    if (v.Kind() != ArgKind::Object && v.Kind() != ArgKind::Component) return false;
    out = v.AsObject();
    return true;
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
    using C = std::remove_pointer_t<T>;
    if (v.Kind() == ArgKind::Component) {
      Component* c = v.AsComponent();
      if (!c) return out = nullptr, true;
      if (auto* t = dynamic_cast<C*>(c)) return out = t, true;
      // A component of another class stands for its object, so the parameter gets the C found
      // there, or null.
      SceneObject* o = c->GetObject();
      return out = o ? o->GetComponent<C>() : nullptr, true;
    }
    if (v.Kind() == ArgKind::Object) {
      SceneObject* o = v.AsObject();
      return out = o ? o->GetComponent<C>() : nullptr, true;
    }
    return false;
  } else {
    // The condition depends on T so that it is checked only when this branch is instantiated.
    static_assert(sizeof(T) == 0, "unsupported argument type for a call by name");
    return false;
  }
}

// Component is the fallback, so A must be a type FromVariant accepts.
template <class A>
constexpr ArgKind ArgKindOf() {
  using T = detail::Bare<A>;
  if constexpr (std::is_same_v<T, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<T, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return ArgKind::Float;
  else if constexpr (std::is_same_v<T, std::string>) return ArgKind::String;
  else if constexpr (std::is_same_v<T, Vec2>) return ArgKind::Vec2;
  else if constexpr (std::is_same_v<T, Vec3>) return ArgKind::Vec3;
  else if constexpr (std::is_same_v<T, SceneObject*>) return ArgKind::Object;
  else return ArgKind::Component;
}

}  // namespace engine
