/*
 * Turns trees of scene objects into one ordered JSON document. The trees are walked three times:
 * first to give objects numbers, then to run the field writers just to learn which numbers are
 * referred to, and last to produce the output. The walks share one write context and must run in
 * that order, because a reference may point to an object that comes later in the tree. Most values
 * that equal their default are left out.
 */
#include "engine/scene/SceneWriter.h"

#include <charconv>
#include <functional>
#include <unordered_set>

#include "engine/object/Layers.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/scene/Assets.h"

namespace engine {
namespace {

using OJson = nlohmann::ordered_json;

// Floats are held in single precision: written as the shortest decimal that reads back the same.
OJson Tidy(const Json& j) {
  // The float 0.1f widened to double is 0.10000000149011612. Printed as a float it is "0.1", and
  // reading that text back as a double makes the final dump show 0.1.
  if (j.is_number_float()) {
    const auto f = static_cast<float>(j.get<double>());
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    return OJson(d);
  }
  if (j.is_array()) {
    OJson a = OJson::array();
    for (auto& x : j) a.push_back(Tidy(x));
    return a;
  }
  if (j.is_object()) {
    OJson o = OJson::object();
    for (auto& [k, v] : j.items()) o[k] = Tidy(v);
    return o;
  }
  if (j.is_string()) return OJson(j.get_ref<const std::string&>());
  if (j.is_boolean()) return OJson(j.get<bool>());
  // The library counts unsigned numbers as integers too, so this test comes first; otherwise
  // values above the int64_t maximum would wrap to negative ones.
  if (j.is_number_unsigned()) return OJson(j.get<uint64_t>());
  if (j.is_number_integer()) return OJson(j.get<int64_t>());
  return OJson();
}

OJson Floats(std::initializer_list<float> v) {
  OJson a = OJson::array();
  for (float f : v) a.push_back(Tidy(Json(f)));
  return a;
}

class Writer {
 public:
  // Known numbers are kept and next_ ends one past the highest: ids 3 and 7 make the next fresh id
  // 8. Text ids have no part in that count.
  explicit Writer(const SceneWriter::Ids& known) {
    ctx_.templatePathOf = [](const engine::Object* o) {
      auto* so = dynamic_cast<const SceneObject*>(o);
      return so ? Assets::TemplatePathOf(so) : std::string();
    };
    for (auto& [o, id] : known.numbers) {
      ctx_.idsByObject[o] = id;
      next_ = std::max(next_, id + 1);
    }
    known_ = known.numbers;
    for (auto& [o, key] : known.texts) ctx_.keysByObject[o] = key;
  }

  OJson Document(const std::vector<SceneObject*>& roots) {
    // Every object of the tree gets an id first, so references anywhere in it resolve; only the
    // ids that were in the file or that something refers to are written.
    for (SceneObject* r : roots) Number(r);
    for (SceneObject* r : roots) CollectReferenced(r);
    OJson objects = OJson::array();
    for (SceneObject* r : roots) objects.push_back(WriteObject(r));
    OJson doc = OJson::object();
    doc["objects"] = std::move(objects);
    return doc;
  }

 private:
  // An object known only by a text id gets a number here as well. A destroyed child is skipped
  // together with everything below it.
  void Number(SceneObject* o) {
    if (!ctx_.idsByObject.count(o)) ctx_.idsByObject[o] = next_++;
    for (auto& c : o->Children())
      if (!c->IsDestroyed()) Number(c.get());
  }

  // Writes every field once to learn which objects are referenced.
  void CollectReferenced(SceneObject* o) {
    for (auto& c : o->Components()) {
      if (c->IsDestroyed() || !c->GetTypeInfo()) continue;
      for (const FieldInfo* f : c->GetTypeInfo()->AllFields()) Mark(f->write(static_cast<const void*>(c.get()), ctx_));
    }
    for (auto& c : o->Children())
      if (!c->IsDestroyed()) CollectReferenced(c.get());
  }
  // Searches nested lists and objects, since a reference may sit deep inside a field's value. A
  // reference by text needs no mark, because WriteObject writes every text id it finds for an
  // object.
  void Mark(const Json& j) {
    if (j.is_object()) {
      if (j.contains("ref") && j["ref"].is_number_integer()) referenced_.insert(j["ref"].get<int64_t>());
      for (auto& [k, v] : j.items()) Mark(v);
    } else if (j.is_array()) {
      for (auto& v : j) Mark(v);
    }
  }

  // A rectangle's position has two numbers while z is 0, so (10, 20, 0) becomes [10, 20]; a plain
  // transform's has three. Comparisons are exact, so a rotation of (0, 0, 0, -1) is still written.
  OJson Placement(SceneObject* o) {
    OJson t = OJson::object();
    Transform* tr = o->GetTransform();
    const Quat q = tr->LocalRotation();
    const Vec3 s = tr->LocalScale();
    if (UIRect* r = o->GetRect()) {
      if (r->AnchorMin() != Vec2(0.5f, 0.5f)) t["anchorMin"] = Floats({r->AnchorMin().x, r->AnchorMin().y});
      if (r->AnchorMax() != Vec2(0.5f, 0.5f)) t["anchorMax"] = Floats({r->AnchorMax().x, r->AnchorMax().y});
      if (r->Pivot() != Vec2(0.5f, 0.5f)) t["pivot"] = Floats({r->Pivot().x, r->Pivot().y});
      const Vec3 p = r->AnchoredPosition3D();
      if (p.z != 0)
        t["position"] = Floats({p.x, p.y, p.z});
      else if (p.x != 0 || p.y != 0)
        t["position"] = Floats({p.x, p.y});
      if (r->SizeDelta() != Vec2(100, 100)) t["size"] = Floats({r->SizeDelta().x, r->SizeDelta().y});
    } else {
      const Vec3 p = tr->LocalPosition();
      if (p != Vec3(0, 0, 0)) t["position"] = Floats({p.x, p.y, p.z});
    }
    if (!(q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1)) t["rotation"] = Floats({q.x, q.y, q.z, q.w});
    if (s != Vec3(1, 1, 1)) t["scale"] = Floats({s.x, s.y, s.z});
    return t;
  }

  OJson WriteComponent(engine::Component* c) {
    const TypeInfo* t = c->GetTypeInfo();
    OJson fields = OJson::object();
    if (!c->Enabled()) fields["enabled"] = false;
    // The fresh component supplies the default values, written through an empty context. Values
    // are compared before Tidy rounds them. A type without createComponent has nothing to compare
    // with, so all its fields are written.
    std::shared_ptr<engine::Component> fresh = t->createComponent ? t->createComponent() : nullptr;
    WriteContext none;
    for (const FieldInfo* f : t->AllFields()) {
      Json v = f->write(static_cast<const void*>(c), ctx_);
      if (fresh && v == f->write(static_cast<const void*>(fresh.get()), none)) continue;
      fields[f->name] = Tidy(v);
    }
    OJson entry = OJson::object();
    entry[t->name] = std::move(fields);
    return entry;
  }

  OJson WriteObject(SceneObject* o) {
    OJson j = OJson::object();
    // Relies on Number having visited the object; for a missing one this lookup would insert id 0.
    const int64_t id = ctx_.idsByObject[o];
    if (auto key = ctx_.keysByObject.find(o); key != ctx_.keysByObject.end())
      j["id"] = key->second;
    else if (known_.count(o) || referenced_.count(id))
      j["id"] = id;
    j["name"] = o->Name();
    if (!o->ActiveSelf()) j["active"] = false;
    if (o->Layer() != 0) j["layer"] = o->Layer();
    if (!o->Tag().empty() && o->Tag() != "Untagged") j["tag"] = o->Tag();
    OJson placement = Placement(o);
    // An empty rect is still written, so the file shows that the object has a rectangle, while an
    // empty transform is dropped.
    if (o->GetRect())
      j["rect"] = std::move(placement);
    else if (!placement.empty())
      j["transform"] = std::move(placement);
    OJson components = OJson::array();
    for (auto& c : o->Components()) {
      // Transforms are left out here because Placement has already written their values.
      if (c->IsDestroyed() || !c->GetTypeInfo() || dynamic_cast<Transform*>(c.get())) continue;
      components.push_back(WriteComponent(c.get()));
    }
    if (!components.empty()) j["components"] = std::move(components);
    OJson children = OJson::array();
    for (auto& c : o->Children())
      if (!c->IsDestroyed()) children.push_back(WriteObject(c.get()));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
  }

  WriteContext ctx_;
  std::unordered_map<const SceneObject*, int64_t> known_;
  std::unordered_set<int64_t> referenced_;
  int64_t next_ = 1;
};

}  // namespace

nlohmann::ordered_json SceneWriter::Write(const std::vector<SceneObject*>& roots, const Ids& knownIds) {
  Writer w(knownIds);
  return w.Document(roots);
}

SceneWriter::Ids SceneWriter::IdsOf(const ReadContext& ctx) {
  Ids ids;
  // Turns the id-to-object maps around. If two ids name the same object, the one visited last is
  // kept.
  for (auto& [id, o] : ctx.objectsById) ids.numbers[o] = id;
  for (auto& [key, o] : ctx.objectsByKey) ids.texts[o] = key;
  return ids;
}

// The dump throws if a string in the document is not valid UTF-8.
std::string SceneWriter::Text(const nlohmann::ordered_json& doc) { return doc.dump(1) + "\n"; }

}  // namespace engine
