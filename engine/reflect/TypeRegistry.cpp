/*
 * Holds the table of registered types, enums and modules, and builds on it the reading, writing
 * and copying of records and the calling of methods by name. Readers take JSON plus a ReadContext
 * that keeps the first error, and return false as soon as something does not fit. References to
 * objects in the same data cannot be filled while reading, so they queue on ctx.pending;
 * ResolveReferences has to run once the object maps are filled, and then runs the checks waiting
 * on afterResolve. Writers produce the shapes the readers accept. Callback lists join both halves:
 * their calls are read as data and later run through CallByName or InvokeMethod.
 */
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/CallbackList.h"
#include "engine/reflect/ReadChecks.h"
#include "engine/object/Asset.h"

namespace engine {

// ---- registry ----

TypeRegistry::TypeRegistry() = default;

// Built on the first call, so registration code that runs during static initialization finds a
// constructed registry whichever source file starts first.
TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry r;
  return r;
}

// The C++ type decides identity, not the name: a second call for the same cpp returns the existing
// entry and ignores the new name.
TypeInfo* TypeRegistry::Add(std::string_view name, std::type_index cpp) {
  auto it = byCpp_.find(cpp);
  if (it != byCpp_.end()) return it->second;  // registered twice: keep the first
  auto info = std::make_unique<TypeInfo>();
  info->name = std::string(name);
  info->cppType = cpp;
  // Taken before the move below empties info. byName_ owns the object, while byCpp_ and the base
  // links hold this plain pointer.
  TypeInfo* raw = info.get();
  if (byName_.count(info->name)) Log::Error("TypeRegistry: two types named \"" + info->name + "\"");
  byName_[info->name] = std::move(info);
  byCpp_[cpp] = raw;
  // Types that registered before this one and named it as their base get their link now. If
  // Derived came first, its pair (Derived, typeid(Base)) sits here until Base is added. erase
  // already yields the next iterator, so only the other branch advances.
  for (auto w = waitingForBase_.begin(); w != waitingForBase_.end();) {
    if (w->second == cpp) {
      w->first->base = raw;
      w = waitingForBase_.erase(w);
    } else {
      ++w;
    }
  }
  return raw;
}

// Until the base registers, type->base stays null, and walks such as IsA, FindField and AllFields
// stop at the type itself.
void TypeRegistry::LinkBase(TypeInfo* type, std::type_index base) {
  if (const TypeInfo* b = FindByCpp(base)) {
    type->base = b;
    return;
  }
  // The plain component base needs no entry of its own.
  if (base == std::type_index(typeid(engine::Component))) return;
  // Add empties this queue entry when a type with this index arrives.
  waitingForBase_.emplace_back(type, base);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::FindByCpp(const std::type_info& t) const { return FindByCpp(std::type_index(t)); }
const TypeInfo* TypeRegistry::FindByCpp(std::type_index t) const {
  auto it = byCpp_.find(t);
  return it == byCpp_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index t) const {
  auto it = enums_.find(t);
  return it == enums_.end() ? nullptr : it->second.get();
}

// Sorted by name because the hash map's own order is unspecified and could differ between runs or
// builds.
std::vector<const TypeInfo*> TypeRegistry::AllTypes() const {
  std::vector<const TypeInfo*> out;
  for (auto& [n, t] : byName_) out.push_back(t.get());
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
  return out;
}

// Asking is also marking: the key is stored on the first call, so a caller that gets true is
// expected to do its registration then, as later calls with that key answer false.
bool TypeRegistry::FirstTime(std::string_view key) {
  if (std::find(modules_.begin(), modules_.end(), key) != modules_.end()) return false;
  modules_.emplace_back(key);
  return true;
}

// The chain is collected from derived to base and then walked backwards to put base fields first.
// The pointers lead into the fields vectors, so registering another field on one of these types
// can invalidate them.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
  std::vector<const FieldInfo*> out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto& f : (*it)->fields) out.push_back(&f);
  return out;
}

// Searches from the derived type upwards, so a field redeclared under the same name hides the one
// in the base.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

// Accepts a listed name or a whole number. The number is not compared with values, so an unlisted
// one passes through as it is. On false, out keeps its former value.
bool EnumInfo::Parse(const Json& j, int& out) const {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    for (auto& [n, v] : values)
      if (n == s) return out = v, true;
    return false;
  }
  if (j.is_number_integer()) {
    out = j.get<int>();
    return true;
  }
  return false;
}

// When two names share a value, the one listed first is returned; a value without a name comes out
// as its decimal digits.
std::string EnumInfo::NameOf(int v) const {
  for (auto& [n, x] : values)
    if (x == v) return n;
  return std::to_string(v);
}

// ---- calls by name ----

namespace {

// Scores how well a given argument fits a parameter: 0 is exact, 1 a conversion, 3 a method that
// takes nothing and drops the argument, -1 no fit. An Int given to a Float parameter scores 1, but
// a Float given to an Int parameter scores -1. A call without an argument matches only methods
// without a parameter.
int Rank(ArgKind param, ArgKind given) {
  if (param == given) return 0;
  if (param == ArgKind::None) return 3;
  if (given == ArgKind::None) return -1;
  if (param == ArgKind::Float && given == ArgKind::Int) return 1;
  if ((param == ArgKind::Vec2 && given == ArgKind::Vec3) || (param == ArgKind::Vec3 && given == ArgKind::Vec2)) return 1;
  if ((param == ArgKind::Object || param == ArgKind::Component) &&
      (given == ArgKind::Object || given == ArgKind::Component))
    return 1;
  return -1;
}

}  // namespace

// Overloads compete only within one type; the walk goes to the base only when the current type has
// no fitting overload. So if a derived type has Play() and its base Play(int), a call with an Int
// runs the derived Play() at rank 3, although the base would score 0. Of two equal ranks, the one
// registered first wins.
const MethodInfo* FindMethod(const TypeInfo* type, std::string_view method, const Variant& arg) {
  ArgKind given = arg.Kind();
  for (const TypeInfo* t = type; t; t = t->base) {
    const MethodInfo* best = nullptr;
    int bestRank = 99;
    for (auto& m : t->methods) {
      if (m.name != method) continue;
      int r = Rank(m.arg, given);
      if (r >= 0 && r < bestRank) {
        best = &m;
        bestRank = r;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

// True means that a fitting method was found and its invoke was run. Whether the object is active
// is not looked at here; CallByName and InvokePersistentCall test that themselves.
bool InvokeMethod(Component* target, std::string_view method, const Variant& arg) {
  if (!IsAlive(target) || !target->GetTypeInfo()) return false;
  const MethodInfo* m = FindMethod(target->GetTypeInfo(), method, arg);
  if (!m) return false;
  m->invoke(target, arg);
  return true;
}

bool CallByName(SceneObject* object, std::string_view method, const Variant& arg, bool requireReceiver) {
  if (!IsAlive(object)) return false;
  bool any = false;
  if (object->ActiveInHierarchy()) {
    // The list may change while the calls run.
    std::vector<Ref<Component>> targets;
    targets.reserve(object->Components().size());
    for (auto& c : object->Components())
      if (!c->IsDestroyed()) targets.emplace_back(c.get());
    // A component may be gone by its turn because an earlier call destroyed it, so each Ref is
    // asked again just before use and a null is skipped.
    for (auto& r : targets) {
      Component* c = r.Get();
      if (!c || !c->GetTypeInfo()) continue;
      const MethodInfo* m = FindMethod(c->GetTypeInfo(), method, arg);
      if (!m) continue;
      any = true;
      m->invoke(c, arg);
    }
  }
  // An inactive object counts as having no receiver, so with requireReceiver it logs this error
  // too, even if one of its components has the method.
  if (!any && requireReceiver)
    Log::Error("CallByName: no receiver for \"" + std::string(method) + "\" on \"" + object->Name() + "\"");
  return any;
}

// A held component answers with the object it belongs to; the reverse does not hold, as
// AsComponent gives null for a held object.
SceneObject* Variant::AsObject() const {
  if (auto* o = std::get_if<Ref<SceneObject>>(&value)) return o->Get();
  if (auto* c = std::get_if<Ref<Component>>(&value)) return c->Get() ? c->Get()->GetObject() : nullptr;
  return nullptr;
}

Component* Variant::AsComponent() const {
  if (auto* c = std::get_if<Ref<Component>>(&value)) return c->Get();
  return nullptr;
}

// ---- reading ----

bool ReadContext::Fail(const std::string& what) {
  // Only the first error is kept: it comes from the deepest reader, which knows the precise place,
  // and later failures on the way out must not replace it. The constant false lets readers write
  // "return ctx.Fail(...)".
  if (error.empty()) {
    std::string loc = Location();
    error = file + (loc.empty() ? "" : ": " + loc) + ": " + what;
  }
  return false;
}

// Joins the nested scopes with " > ", except that list indexes stick to what precedes them: the
// parts field "calls" and [2] give field "calls"[2].
std::string ReadContext::Location() const {
  std::string out;
  for (auto& w : where) {
    if (!out.empty() && !w.empty() && w[0] != '[') out += " > ";
    out += w;
  }
  return out;
}

// Second stage of reading, to be run after objectsById and objectsByKey are filled. Stops at the
// first reference that cannot be resolved or assigned; the waiting checks then do not run, since
// they expect their references to be in place.
bool ReadContext::ResolveReferences() {
  for (auto& p : pending) {
    SceneObject* target = nullptr;
    // An empty key marks a reference by number; ReadObjectRef refuses empty text keys, so the two
    // cases cannot be confused.
    if (p.key.empty()) {
      auto it = objectsById.find(p.id);
      if (it != objectsById.end()) target = it->second;
    } else {
      auto it = objectsByKey.find(p.key);
      if (it != objectsByKey.end()) target = it->second;
    }
    if (!target) {
      if (error.empty())
        error = file + ": " + p.location + ": no object with id " + (p.key.empty() ? std::to_string(p.id) : "\"" + p.key + "\"");
      return false;
    }
    auto saved = where;
    where = {p.location};
    // The assign callback may call Fail, which reads where; it was set to the place noted during
    // reading so that the message points at the reference and not at the current scope.
    bool ok = p.assign(target, p.typeName, p.index, *this);
    where = saved;
    if (!ok) return false;
  }
  pending.clear();
  // Moved out before running, so a check that adds to afterResolve does not change the vector this
  // loop walks.
  auto checks = std::move(afterResolve);
  afterResolve.clear();
  for (auto& c : checks) c();
  return true;
}

const char* JsonKindName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "true/false";
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    // The JSON library stores non-negative whole numbers as unsigned and negative ones as signed;
    // both are the same thing to a reader of the message.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "a whole number";
    case Json::value_t::number_float: return "a number";
    default: return "something else";
  }
}

Json AssetPathJson(const Asset* a) { return a ? Json(a->Path()) : Json(); }

const TypeInfo* RecordTypeOf(const std::type_info& t) { return TypeRegistry::Get().FindByCpp(t); }
const EnumInfo* EnumOf(const std::type_info& t) { return TypeRegistry::Get().FindEnum(std::type_index(t)); }

// The count must match exactly. Numbers are stored as they are checked, so a failure midway leaves
// the earlier entries of out overwritten.
bool ReadFloats(const Json& j, float* out, int n, ReadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != n)
    return ctx.Fail("expected a list of " + std::to_string(n) + " numbers, got " + j.dump());
  for (int i = 0; i < n; ++i) {
    if (!j[static_cast<size_t>(i)].is_number()) return ctx.Fail("expected numbers, got " + j.dump());
    out[i] = j[static_cast<size_t>(i)].get<float>();
  }
  return true;
}

bool ReadColor(const Json& j, Color& out, ReadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) return ctx.Fail("expected a colour like \"#RRGGBB\", got \"" + s + "\"");
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
      auto part = s.substr(i * 2, 2);
      char* end = nullptr;
      unsigned long x = std::strtoul(part.c_str(), &end, 16);
      // strtoul stops at the first character that is not a hex digit, so anything left in the
      // two-character part means a bad digit, as in "1G".
      if (!end || *end) return ctx.Fail("bad colour \"" + j.get<std::string>() + "\"");
      v[i] = static_cast<unsigned>(x);
    }
    out = Color::FromBytes(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]),
                           static_cast<uint8_t>(v[3]));
    return true;
  }
  if (j.is_array() && j.size() == 3) {
    out.a = 1;
    return ReadFloats(j, &out.r, 3, ctx);
  }
  return ReadFloats(j, &out.r, 4, ctx);
}

namespace {
bool ReadWrap(const Json& j, CurveWrap& w, ReadContext& ctx) {
  if (!j.is_string()) return ctx.Fail("expected \"Clamp\", \"Loop\" or \"PingPong\"");
  std::string s = j.get<std::string>();
  if (s == "Clamp") w = CurveWrap::Clamp;
  else if (s == "Loop") w = CurveWrap::Loop;
  else if (s == "PingPong") w = CurveWrap::PingPong;
  else return ctx.Fail("expected \"Clamp\", \"Loop\" or \"PingPong\", got \"" + s + "\"");
  return true;
}
const char* WrapName(CurveWrap w) {
  switch (w) {
    case CurveWrap::Clamp: return "Clamp";
    case CurveWrap::Loop: return "Loop";
    case CurveWrap::PingPong: return "PingPong";
  }
  return "Clamp";
}
}  // namespace

// A curve is either a plain list of keys or an object with "keys" and optional wrap modes. out is
// reset first, so nothing of its former keys or modes survives, even when reading fails.
bool ReadCurve(const Json& j, AnimationCurve& out, ReadContext& ctx) {
  out = {};
  const Json* keys = &j;
  if (j.is_object()) {
    for (auto& [k, v] : j.items()) {
      if (k == "preWrap") {
        if (!ReadWrap(v, out.preWrap, ctx)) return false;
      } else if (k == "postWrap") {
        if (!ReadWrap(v, out.postWrap, ctx)) return false;
      } else if (k != "keys") {
        return ctx.Fail("unknown curve entry \"" + k + "\"");
      }
    }
    if (!j.contains("keys")) return ctx.Fail("a curve needs \"keys\"");
    keys = &j["keys"];
  }
  if (!keys->is_array()) return ctx.Fail("expected a list of curve keys");
  for (auto& k : *keys) {
    // Starts at zero so that a two-number key gets zero tangents.
    float v[4] = {0, 0, 0, 0};
    if (!k.is_array() || (k.size() != 2 && k.size() != 4))
      return ctx.Fail("a curve key is [time, value] or [time, value, inTangent, outTangent]");
    if (!ReadFloats(k, v, static_cast<int>(k.size()), ctx)) return false;
    out.keys.push_back({v[0], v[1], v[2], v[3]});
  }
  // Keys may stand in the file in any order. The stable sort keeps the file order of keys with
  // equal times, so a step made of two keys at one time does not flip.
  std::stable_sort(out.keys.begin(), out.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return true;
}

// Both lists are optional and their keys stay in file order, without the sorting ReadCurve does.
// Colour keys get alpha 1 because transparency has its own keys.
bool ReadGradient(const Json& j, Gradient& out, ReadContext& ctx) {
  out = {};
  if (!j.is_object()) return ctx.Fail("expected a gradient {\"colors\": [...], \"alphas\": [...]}");
  for (auto& [k, v] : j.items()) {
    if (k == "colors") {
      if (!v.is_array()) return ctx.Fail("\"colors\" is a list of [time, r, g, b]");
      for (auto& e : v) {
        float f[4];
        if (!ReadFloats(e, f, 4, ctx)) return false;
        out.colorKeys.push_back({f[0], Color(f[1], f[2], f[3], 1)});
      }
    } else if (k == "alphas") {
      if (!v.is_array()) return ctx.Fail("\"alphas\" is a list of [time, alpha]");
      for (auto& e : v) {
        float f[2];
        if (!ReadFloats(e, f, 2, ctx)) return false;
        out.alphaKeys.push_back({f[0], f[1]});
      }
    } else {
      return ctx.Fail("unknown gradient entry \"" + k + "\"");
    }
  }
  return true;
}

// Uses the object form with four numbers per key. A Clamp mode is left out, so reading it back
// relies on a default-made AnimationCurve having Clamp for both modes.
Json WriteCurve(const AnimationCurve& c) {
  Json keys = Json::array();
  for (auto& k : c.keys) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
  Json o = Json::object();
  o["keys"] = keys;
  if (c.preWrap != CurveWrap::Clamp) o["preWrap"] = WrapName(c.preWrap);
  if (c.postWrap != CurveWrap::Clamp) o["postWrap"] = WrapName(c.postWrap);
  return o;
}

Json WriteGradient(const Gradient& g) {
  Json o = Json::object();
  Json cs = Json::array(), as = Json::array();
  for (auto& k : g.colorKeys) cs.push_back({k.time, k.color.r, k.color.g, k.color.b});
  for (auto& k : g.alphaKeys) as.push_back({k.time, k.alpha});
  o["colors"] = cs;
  o["alphas"] = as;
  return o;
}

// Null succeeds without calling assign, leaving the destination as it was. An "asset" reference is
// loaded and assigned at once and takes precedence over "ref"; a "ref" is only queued. What assign
// captures must therefore stay valid, at the same address, until ResolveReferences has run.
bool ReadObjectRef(const Json& j, ReadContext& ctx, ReadContext::Assign assign) {
  if (j.is_null()) return true;
  if (!j.is_object()) return ctx.Fail(std::string("expected a reference {\"ref\": id}, got ") + JsonKindName(j));
  std::string typeName;
  int index = 0;
  for (auto& [k, v] : j.items()) {
    if (k == "type") {
      if (!v.is_string()) return ctx.Fail("\"type\" of a reference is a type name");
      typeName = v.get<std::string>();
      // A misspelt type is refused here because FindComponentFor treats an unknown name like no
      // name and would accept a component of another type.
      if (!TypeRegistry::Get().Find(typeName)) return ctx.Fail("no component type named \"" + typeName + "\"");
    } else if (k == "index") {
      if (!v.is_number_integer() || v.get<int>() < 0) return ctx.Fail("\"index\" of a reference is a whole number");
      index = v.get<int>();
    } else if (k != "ref" && k != "asset") {
      return ctx.Fail("unknown reference entry \"" + k + "\"");
    }
  }
  if (j.contains("asset")) {
    const Json& a = j["asset"];
    if (!a.is_string()) return ctx.Fail("\"asset\" is a resource path");
    if (!ctx.loadTemplate) return ctx.Fail("templates cannot be referenced here");
    std::string path = a.get<std::string>();
    std::string whyNot;
    SceneObject* t = ctx.loadTemplate(path, whyNot);
    if (!t) return ctx.Fail(whyNot);
    return assign(t, typeName, index, ctx);
  }
  const bool byKey = j.contains("ref") && j["ref"].is_string() && !j["ref"].get_ref<const std::string&>().empty();
  if (!j.contains("ref") || !(j["ref"].is_number_integer() || byKey))
    return ctx.Fail("a reference needs \"ref\" with an object id, or \"asset\" with a path");
  ReadContext::PendingRef p;
  if (byKey)
    p.key = j["ref"].get<std::string>();
  else
    p.id = j["ref"].get<int64_t>();
  p.typeName = typeName;
  p.index = index;
  p.assign = std::move(assign);
  // Stored as text now, because the scopes that make up the location will have closed by the time
  // the reference is resolved.
  p.location = ctx.Location();
  ctx.pending.push_back(std::move(p));
  return true;
}

// Prefers the object's key, then its id, then the path of the template it comes from. An object
// with none of these is written as null.
Json WriteObjectRef(const SceneObject* o, const Component* component, WriteContext& ctx) {
  if (!o) return Json();
  Json j = Json::object();
  auto key = ctx.keysByObject.find(o);
  auto it = ctx.idsByObject.find(o);
  if (key != ctx.keysByObject.end()) {
    j["ref"] = key->second;
  } else if (it != ctx.idsByObject.end()) {
    j["ref"] = it->second;
  } else {
    std::string path = ctx.templatePathOf ? ctx.templatePathOf(o) : std::string();
    if (path.empty()) return Json();
    j["asset"] = path;
  }
  if (component && component->GetTypeInfo()) {
    const TypeInfo* t = component->GetTypeInfo();
    // Counts earlier components that are of this type or derived from it, the same order
    // FindComponentFor counts in. If two such components stand before the wanted one, the index is
    // 2; 0 is left out because it is the reader's default.
    int index = 0;
    for (auto& c : o->Components()) {
      if (c.get() == component) break;
      if (c->GetTypeInfo() && c->GetTypeInfo()->IsA(t)) ++index;
    }
    j["type"] = t->name;
    if (index) j["index"] = index;
  }
  return j;
}

// index counts only components that pass both the type filter and test, starting at 0. An empty
// typeName turns the type filter off. Null when fewer than index + 1 components match.
Component* FindComponentFor(SceneObject* o, const std::string& typeName, int index,
                            const std::function<bool(Component*)>& test) {
  const TypeInfo* t = typeName.empty() ? nullptr : TypeRegistry::Get().Find(typeName);
  int seen = 0;
  for (auto& c : o->Components()) {
    if (t && !(c->GetTypeInfo() && c->GetTypeInfo()->IsA(t))) continue;
    if (!test(c.get())) continue;
    if (seen++ == index) return c.get();
  }
  return nullptr;
}

// Fields the JSON does not mention keep the value obj already has, while an unknown name is an
// error. References read here may still be unset on return, so the read check at the end must put
// work that needs them on ctx.afterResolve.
bool ReadRecordFields(const TypeInfo* type, void* obj, const Json& j, ReadContext& ctx) {
  if (!j.is_object()) return ctx.Fail("expected the fields of " + type->name + " as an object, got " + JsonKindName(j));
  for (auto& [k, v] : j.items()) {
    const FieldInfo* f = type->FindField(k);
    if (!f) return ctx.Fail("unknown field \"" + k + "\" of " + type->name);
    ReadContext::Scope s(ctx, "field \"" + k + "\"");
    if (!f->read(obj, v, ctx)) return false;
  }
  RunRecordReadCheck(type, obj, ctx);
  return true;
}

Json WriteRecordFields(const TypeInfo* type, const void* obj, WriteContext& ctx) {
  Json o = Json::object();
  // Base fields come first, so when a derived type redeclares a name its value overwrites the
  // base's entry, matching the field FindField picks for reading.
  for (const FieldInfo* f : type->AllFields()) o[f->name] = f->write(obj, ctx);
  return o;
}

// dst and src must both point to values of this type, as the field functions cast them without a
// check.
void CopyRecordFields(const TypeInfo* type, void* dst, const void* src, CopyContext& ctx) {
  for (const FieldInfo* f : type->AllFields()) f->copy(dst, src, ctx);
}

// ---- callback lists ----

ListenerId NextListenerId() {
  // One counter serves all callers, so an id is distinct across lists and not just within one.
  static ListenerId next = 1;
  return next++;
}

void InvokePersistentCall(const PersistentCall& call, const Variant* eventArgument) {
  SceneObject* target = call.target.Get();
  if (!target) return;
  // The stored argument is also the fallback when the call wants the event's argument but the
  // event has none.
  const Variant& arg = call.passEventArgument && eventArgument ? *eventArgument : call.argument;
  if (call.component.empty()) {
    // Without a component name, every component of the object that has the method gets the call.
    CallByName(target, call.method, arg);
    return;
  }
  // InvokeMethod does not look at this, so the narrowed path needs its own test to behave like
  // CallByName.
  if (!target->ActiveInHierarchy()) return;
  const TypeInfo* t = TypeRegistry::Get().Find(call.component);
  for (auto& c : target->Components()) {
    if (c->IsDestroyed() || !c->GetTypeInfo() || !t || !c->GetTypeInfo()->IsA(t)) continue;
    InvokeMethod(c.get(), call.method, arg);
    // Only the first live component of the type is tried, even if it lacks the method. Leaving
    // here also means the loop does not go on over a list the call may have changed.
    return;
  }
}

namespace {

// The order of tests matters: is_number is also true for whole numbers, so those are taken first.
// 3 becomes an int and 3.0 a float, which later decides the overload Rank picks.
bool ReadArgument(const Json& j, Variant& out, ReadContext& ctx) {
  if (j.is_null()) {
    out = Variant();
  } else if (j.is_boolean()) {
    out = Variant(j.get<bool>());
  } else if (j.is_number_integer()) {
    out = Variant(j.get<int>());
  } else if (j.is_number()) {
    out = Variant(j.get<float>());
  } else if (j.is_string()) {
    out = Variant(j.get<std::string>());
  } else if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
    float f[3] = {0, 0, 0};
    if (!ReadFloats(j, f, static_cast<int>(j.size()), ctx)) return false;
    out = j.size() == 2 ? Variant(Vec2{f[0], f[1]}) : Variant(Vec3{f[0], f[1], f[2]});
  } else if (j.is_object()) {
    Variant* target = &out;
    // Without "type" the argument is the object itself, and an "index" has no effect. The choice
    // is captured because j may be gone when the callback runs.
    bool wantsComponent = j.contains("type");
    return ReadObjectRef(j, ctx, [target, wantsComponent](SceneObject* o, const std::string& typeName, int index, ReadContext& c) {
      if (!wantsComponent) {
        *target = Variant(o);
        return true;
      }
      Component* comp = FindComponentFor(o, typeName, index, [](Component*) { return true; });
      if (!comp) return c.Fail("object \"" + o->Name() + "\" has no " + typeName);
      *target = Variant(comp);
      return true;
    });
  } else {
    return ctx.Fail("an argument is true/false, a number, a text, a vector or a reference");
  }
  return true;
}

}  // namespace

// Leaves pointers into out behind, in the queued references and checks, so the vector must not be
// resized, moved from or destroyed before ctx.ResolveReferences has finished.
bool ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& out, ReadContext& ctx) {
  out.clear();
  if (j.is_null()) return true;
  if (!j.is_array()) return ctx.Fail("expected a list of calls [{\"target\": {\"ref\": id}, \"method\": \"Play\"}]");
  // Sized once up front: growing the list call by call would move the elements and leave the
  // pointers captured for earlier calls dangling.
  out.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
    const Json& c = j[i];
    if (!c.is_object()) return ctx.Fail("a call is an object with \"target\" and \"method\"");
    PersistentCall& pc = out[i];
    for (auto& [k, v] : c.items()) {
      if (k == "target") {
        PersistentCall* p = &pc;
        if (!ReadObjectRef(v, ctx, [p](SceneObject* o, const std::string&, int, ReadContext&) {
              p->target.Reset(o);
              return true;
            }))
          return false;
      } else if (k == "method") {
        if (!v.is_string() || v.get<std::string>().empty()) return ctx.Fail("\"method\" is a method name");
        pc.method = v.get<std::string>();
      } else if (k == "component") {
        if (!v.is_string() || !TypeRegistry::Get().Find(v.get<std::string>()))
          return ctx.Fail("\"component\" names no registered type");
        pc.component = v.get<std::string>();
      } else if (k == "arg") {
        if (!ReadArgument(v, pc.argument, ctx)) return false;
      } else if (k == "passArgument") {
        if (!v.is_boolean()) return ctx.Fail("\"passArgument\" is true or false");
        pc.passEventArgument = v.get<bool>();
      } else {
        return ctx.Fail("unknown call entry \"" + k + "\"");
      }
    }
    if (pc.method.empty()) return ctx.Fail("a call needs a \"method\"");
    // A call no component answers would do nothing when it runs; say so while the file is known.
    PersistentCall* p = &pc;
    // Has to wait because p->target is still unset while its reference is pending. The place is
    // built now, while the scopes are open. With passEventArgument a null argument is handed over,
    // since the value is known only when the event fires. A failed check is logged and does not
    // fail the read.
    ctx.afterResolve.push_back([p, place = ctx.file + ": " + ctx.Location()] {
      SceneObject* target = p->target.Get();
      if (!target) return;
      const TypeInfo* narrow = p->component.empty() ? nullptr : TypeRegistry::Get().Find(p->component);
      std::string why = NoReceiverReason(target, p->method, narrow, p->passEventArgument ? nullptr : &p->argument);
      if (!why.empty()) Log::Error(place + ": " + why);
    });
  }
  return true;
}

namespace {
// Mirrors ReadArgument: the length of the list tells Vec2 from Vec3, and a component is written as
// its object plus "type", which makes the reader look for a component again.
Json WriteArgument(const Variant& v, WriteContext& ctx) {
  return std::visit(
      [&](const auto& x) -> Json {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate>) {
          return Json();
        } else if constexpr (std::is_same_v<X, Vec2>) {
          return Json::array({x.x, x.y});
        } else if constexpr (std::is_same_v<X, Vec3>) {
          return Json::array({x.x, x.y, x.z});
        } else if constexpr (std::is_same_v<X, Ref<SceneObject>>) {
          return WriteObjectRef(x.Get(), nullptr, ctx);
        } else if constexpr (std::is_same_v<X, Ref<Component>>) {
          Component* c = x.Get();
          return c ? WriteObjectRef(c->GetObject(), c, ctx) : Json();
        } else {
          return Json(x);
        }
      },
      v.value);
}
}  // namespace

// An empty list is written as null, which ReadPersistentCalls takes as no calls. Entries at their
// default are left out, but "target" is written even when null, for a call without a target.
Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx) {
  if (calls.empty()) return Json();
  Json out = Json::array();
  for (const PersistentCall& c : calls) {
    Json j = Json::object();
    j["target"] = WriteObjectRef(c.target.Get(), nullptr, ctx);
    j["method"] = c.method;
    if (!c.component.empty()) j["component"] = c.component;
    if (!c.argument.IsNone()) {
      j["arg"] = WriteArgument(c.argument, ctx);
    }
    if (c.passEventArgument) j["passArgument"] = true;
    out.push_back(std::move(j));
  }
  return out;
}

void CopyPersistentCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src, CopyContext& ctx) {
  // The plain copy still refers to the source's objects; the loop then remaps the target and an
  // object or component held as argument. A new reference member in PersistentCall needs the same
  // step here, or copies would keep calling into the original.
  dst = src;
  for (auto& c : dst) {
    c.target.Reset(ctx.Remap(c.target.Get()));
    if (auto* o = std::get_if<Ref<SceneObject>>(&c.argument.value)) o->Reset(ctx.Remap(o->Get()));
    if (auto* cc = std::get_if<Ref<Component>>(&c.argument.value)) cc->Reset(ctx.Remap(cc->Get()));
  }
}

}  // namespace engine
