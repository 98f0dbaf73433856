#pragma once
// Reading, writing and copying field values: included through TypeRegistry.h.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace engine {

class Asset;

// Where a read stands in its file, for error messages, and the references waiting for their objects.
class ReadContext {
 public:
  std::string file;
  std::vector<std::string> where;
  std::string error;

  // Records the first error with its place; answers false so codecs can return it.
  bool Fail(const std::string& what);
  std::string Location() const;
  struct Scope {
    Scope(ReadContext& c, std::string part) : ctx(c) { ctx.where.push_back(std::move(part)); }
    ~Scope() { ctx.where.pop_back(); }
    ReadContext& ctx;
  };

  // Objects by their id in the file: a whole number, or a text (a path, which stays put when an
  // object is added elsewhere in the file).
  std::unordered_map<int64_t, SceneObject*> objectsById;
  std::unordered_map<std::string, SceneObject*> objectsByKey;
  // Sets a reference field once its object is known: the object itself, or its component of
  // the field's type (narrowed by a registered type name and an index when the file gives them).
  using Assign = std::function<bool(SceneObject*, const std::string& typeName, int index, ReadContext&)>;
  struct PendingRef {
    int64_t id = 0;
    std::string key;  // the text id, when the reference gives one
    std::string typeName;
    int index = 0;
    Assign assign;
    std::string location;
  };
  std::vector<PendingRef> pending;
  // Templates and assets named by resource path.
  // Both fill whyNot instead of logging, so a broken file gives one error line.
  std::function<SceneObject*(const std::string& path, std::string& whyNot)> loadTemplate;
  std::function<std::shared_ptr<Asset>(const std::type_info&, const std::string& path, std::string& whyNot)> loadAsset;
  // Sets both loaders to the resource folder's.
  void UseAssets();

  // Checks that need every reference in place, run once they all resolved.
  std::vector<std::function<void()>> afterResolve;

  // Resolves every pending reference, then runs afterResolve; false with an error when one names no object.
  bool ResolveReferences();
};

class WriteContext {
 public:
  std::unordered_map<const Object*, int64_t> idsByObject;
  // Text ids; an object with one is referred to by it.
  std::unordered_map<const Object*, std::string> keysByObject;
  // The resource path of a loaded template root; empty for any other object.
  std::function<std::string(const Object*)> templatePathOf;
};

class CopyContext {
 public:
  std::unordered_map<const Object*, Object*> map;
  template <class T>
  T* Remap(T* src) const {
    if (!src) return nullptr;
    auto it = map.find(static_cast<const Object*>(src));
    if (it == map.end()) return src;
    return dynamic_cast<T*>(it->second);
  }
};

const char* JsonKindName(const Json& j);
Json AssetPathJson(const Asset* a);
bool ReadRecordFields(const TypeInfo* type, void* obj, const Json& j, ReadContext& ctx);
Json WriteRecordFields(const TypeInfo* type, const void* obj, WriteContext& ctx);
void CopyRecordFields(const TypeInfo* type, void* dst, const void* src, CopyContext& ctx);
const TypeInfo* RecordTypeOf(const std::type_info& t);
const EnumInfo* EnumOf(const std::type_info& t);

bool ReadFloats(const Json& j, float* out, int n, ReadContext& ctx);
bool ReadColor(const Json& j, Color& out, ReadContext& ctx);
bool ReadCurve(const Json& j, AnimationCurve& out, ReadContext& ctx);
bool ReadGradient(const Json& j, Gradient& out, ReadContext& ctx);
Json WriteCurve(const AnimationCurve& c);
Json WriteGradient(const Gradient& g);
// {"ref": id} or {"ref": id, "type": "Image", "index": 0} or {"asset": "path"} or null; the id a whole
// number or a text.
bool ReadObjectRef(const Json& j, ReadContext& ctx, ReadContext::Assign assign);
// {"ref": id} for an object of the written tree, {"asset": path} for a template root, else null;
// with component, also its registered type name and its index among the object's components of it.
Json WriteObjectRef(const SceneObject* o, const Component* component, WriteContext& ctx);
// The index-th component of o that passes test, among those of the registered type typeName when given.
Component* FindComponentFor(SceneObject* o, const std::string& typeName, int index,
                            const std::function<bool(Component*)>& test);

template <class T, class Enable = void>
struct FieldCodec {
  static bool Read(const Json& j, T& out, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return ctx.Fail(std::string("expected true or false, got ") + JsonKindName(j));
      out = j.get<bool>();
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      const EnumInfo* e = EnumOf(typeid(T));
      int v = 0;
      if (e) {
        if (!e->Parse(j, v)) return ctx.Fail("not a value of " + e->name + ": " + j.dump());
      } else {
        if (!j.is_number_integer()) return ctx.Fail("expected a whole number");
        v = j.get<int>();
      }
      out = static_cast<T>(v);
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      // A whole number, also one written as 3.0, that the field can hold.
      bool fits = false;
      if (j.is_number_unsigned()) {
        fits = std::in_range<T>(j.get<uint64_t>());
        if (fits) out = static_cast<T>(j.get<uint64_t>());
      } else if (j.is_number_integer()) {
        fits = std::in_range<T>(j.get<int64_t>());
        if (fits) out = static_cast<T>(j.get<int64_t>());
      } else if (j.is_number_float()) {
        const double d = j.get<double>();
        if (d != std::trunc(d)) return ctx.Fail("expected a whole number, got a number");
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        fits = d >= (std::is_signed_v<T> ? -end : 0.0) && d < end;
        if (fits) out = static_cast<T>(d);
      } else {
        return ctx.Fail(std::string("expected a whole number, got ") + JsonKindName(j));
      }
      if (!fits) return ctx.Fail("a whole number this field cannot hold: " + j.dump());
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!j.is_number()) return ctx.Fail(std::string("expected a number, got ") + JsonKindName(j));
      out = j.get<T>();
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string()) return ctx.Fail(std::string("expected a text, got ") + JsonKindName(j));
      out = j.get<std::string>();
      return true;
    } else if constexpr (std::is_same_v<T, Vec2>) {
      return ReadFloats(j, &out.x, 2, ctx);
    } else if constexpr (std::is_same_v<T, Vec3>) {
      if (j.is_array() && j.size() == 2) {
        out.z = 0;
        return ReadFloats(j, &out.x, 2, ctx);
      }
      return ReadFloats(j, &out.x, 3, ctx);
    } else if constexpr (std::is_same_v<T, Vec4>) {
      return ReadFloats(j, &out.x, 4, ctx);
    } else if constexpr (std::is_same_v<T, Rect>) {
      return ReadFloats(j, &out.x, 4, ctx);
    } else if constexpr (std::is_same_v<T, Quat>) {
      if (j.is_array() && j.size() == 3) {
        float e[3];
        if (!ReadFloats(j, e, 3, ctx)) return false;
        out = Quat::Euler(e[0], e[1], e[2]);
        return true;
      }
      if (!ReadFloats(j, &out.x, 4, ctx)) return false;
      out = out.Normalized();
      return true;
    } else if constexpr (std::is_same_v<T, Color>) {
      return ReadColor(j, out, ctx);
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
      return ReadCurve(j, out, ctx);
    } else if constexpr (std::is_same_v<T, Gradient>) {
      return ReadGradient(j, out, ctx);
    } else {
      const TypeInfo* t = RecordTypeOf(typeid(T));
      if (!t) return ctx.Fail("the record type of this field is not registered");
      return ReadRecordFields(t, &out, j, ctx);
    }
  }

  static Json Write(const T& v, WriteContext& ctx) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      (void)ctx;
      return Json(v);
    } else if constexpr (std::is_enum_v<T>) {
      const EnumInfo* e = EnumOf(typeid(T));
      if (e) return Json(e->NameOf(static_cast<int>(v)));
      return Json(static_cast<int>(v));
    } else if constexpr (std::is_same_v<T, Vec2>) {
      return Json::array({v.x, v.y});
    } else if constexpr (std::is_same_v<T, Vec3>) {
      return Json::array({v.x, v.y, v.z});
    } else if constexpr (std::is_same_v<T, Vec4>) {
      return Json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<T, Rect>) {
      return Json::array({v.x, v.y, v.width, v.height});
    } else if constexpr (std::is_same_v<T, Quat>) {
      return Json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<T, Color>) {
      return Json::array({v.r, v.g, v.b, v.a});
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
      return WriteCurve(v);
    } else if constexpr (std::is_same_v<T, Gradient>) {
      return WriteGradient(v);
    } else {
      const TypeInfo* t = RecordTypeOf(typeid(T));
      if (!t) return Json();
      return WriteRecordFields(t, &v, ctx);
    }
  }

  static void Copy(T& dst, const T& src, CopyContext& ctx) {
    if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, Vec2> &&
                  !std::is_same_v<T, Vec3> && !std::is_same_v<T, Vec4> && !std::is_same_v<T, Rect> &&
                  !std::is_same_v<T, Quat> && !std::is_same_v<T, Color> && !std::is_same_v<T, AnimationCurve> &&
                  !std::is_same_v<T, Gradient>) {
      const TypeInfo* t = RecordTypeOf(typeid(T));
      if (t) {
        CopyRecordFields(t, &dst, &src, ctx);
        return;
      }
      dst = src;
    } else {
      (void)ctx;
      dst = src;
    }
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
    if (j.is_null()) {
      out.clear();
      return true;
    }
    if (!j.is_array()) return ctx.Fail(std::string("expected a list, got ") + JsonKindName(j));
    // Sized first: references into the elements must stay valid while they wait.
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ReadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
      if (!FieldCodec<T>::Read(j[i], out[i], ctx)) return false;
    }
    return true;
  }
  static Json Write(const std::vector<T>& v, WriteContext& ctx) {
    Json a = Json::array();
    for (auto& x : v) a.push_back(FieldCodec<T>::Write(x, ctx));
    return a;
  }
  static void Copy(std::vector<T>& dst, const std::vector<T>& src, CopyContext& ctx) {
    dst.clear();
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) FieldCodec<T>::Copy(dst[i], src[i], ctx);
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
    out.Reset();
    Ref<T>* target = &out;
    return ReadObjectRef(j, ctx, [target](SceneObject* o, const std::string& typeName, int index, ReadContext& c) {
      if constexpr (std::is_same_v<T, SceneObject>) {
        target->Reset(o);
        return true;
      } else {
        Component* comp =
            FindComponentFor(o, typeName, index, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
        if (!comp) return c.Fail("object \"" + o->Name() + "\" has no component of the referenced type");
        target->Reset(dynamic_cast<T*>(comp));
        return true;
      }
    });
  }
  static Json Write(const Ref<T>& r, WriteContext& ctx) {
    T* p = r.Get();
    if (!p) return Json();
    if constexpr (std::is_same_v<T, SceneObject>) {
      return WriteObjectRef(p, nullptr, ctx);
    } else {
      // Narrowed by type and index only when the first fitting component is another one.
      SceneObject* o = p->GetObject();
      Component* first = FindComponentFor(o, "", 0, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
      return WriteObjectRef(o, first == p ? nullptr : p, ctx);
    }
  }
  static void Copy(Ref<T>& dst, const Ref<T>& src, CopyContext& ctx) { dst.Reset(ctx.Remap(src.Get())); }
};

template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static bool Read(const Json& j, std::shared_ptr<A>& out, ReadContext& ctx) {
    out.reset();
    if (j.is_null()) return true;
    if (!j.is_string()) return ctx.Fail(std::string("expected a resource path, got ") + JsonKindName(j));
    if (!ctx.loadAsset) return ctx.Fail("no asset loader here");
    std::string whyNot;
    auto a = ctx.loadAsset(typeid(A), j.get<std::string>(), whyNot);
    if (!a) return ctx.Fail(whyNot);
    out = std::dynamic_pointer_cast<A>(a);
    if (!out) return ctx.Fail("resource \"" + j.get<std::string>() + "\" is of another kind");
    return true;
  }
  static Json Write(const std::shared_ptr<A>& a, WriteContext&) { return AssetPathJson(a.get()); }
  static void Copy(std::shared_ptr<A>& dst, const std::shared_ptr<A>& src, CopyContext&) { dst = src; }
};

}  // namespace engine
