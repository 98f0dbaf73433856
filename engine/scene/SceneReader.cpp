/*
 * Parses JSON text and builds object trees from it inside a Scene. Build walks the top-level list,
 * BuildObject makes an object and recurses into its children, and ReadTransform and ReadComponent
 * fill in the parts. They share a ReadContext, which carries the current place for error messages,
 * the objects found by id and the first steps towards resolving references. The first failure ends
 * the walk, and Build then discards what was added, so the helpers can return at once without
 * cleaning up.
 */
#include "engine/scene/SceneReader.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/object/Layers.h"
#include "engine/object/Transform.h"
#include "engine/object/UIRect.h"
#include "engine/object/World.h"
#include "engine/object/Scene.h"

namespace engine {
namespace {

// An object's part of the error places within it: its path id, which alone finds it in the file (the
// index path down to it is left out: it counts, and moves when an object is added), else its name.
class ObjectPlace {
 public:
  // With "objects[0]", "children[2]" as the place so far, an object with the id "shop" replaces
  // both by "shop" and sets them aside in outer_. An object without a text id adds its name after
  // them.
  ObjectPlace(ReadContext& ctx, const Json& object, const std::string& name) : ctx_(ctx) {
    auto id = object.find("id");
    byPath_ = id != object.end() && id->is_string() && !id->get_ref<const std::string&>().empty();
    if (byPath_) outer_.swap(ctx_.where);
    ctx_.where.push_back("\"" + (byPath_ ? id->get<std::string>() : name) + "\"");
  }
  // Undoes the constructor in reverse. It relies on scopes opened later having closed first, which
  // the order of destruction gives on early returns too.
  ~ObjectPlace() {
    ctx_.where.pop_back();
    if (byPath_) ctx_.where.swap(outer_);
  }
  ObjectPlace(const ObjectPlace&) = delete;
  ObjectPlace& operator=(const ObjectPlace&) = delete;

 private:
  ReadContext& ctx_;
  std::vector<std::string> outer_;
  bool byPath_ = false;
};

// Records where the parser stopped, without exceptions.
struct ErrorSax : nlohmann::json_sax<Json> {
  size_t position = 0;
  std::string message;
  // The value callbacks accept everything, so the parse runs on until it meets the error.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
    position = pos;
    message = ex.what();
    return false;
  }
};

// Far deeper than any scene or template is written: the reader and the object tree it builds
// recurse once a level.
constexpr int kMaxNesting = 256;

// Where the text first nests deeper than the limit; npos when it never does.
size_t TooDeepAt(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string and brackets after it are
      // not counted.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // With a limit of 2, "[[[" gives 2, the offset of the third bracket.
      if (++depth > limit) return i;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return std::string::npos;
}

// The 1-based line and column of a byte offset.
std::string Place(const std::string& text, size_t offset) {
  // For "ab\ncd" and offset 4 the answer is 2:2, the "d". Columns count bytes, so a character of
  // several UTF-8 bytes advances the column by more than one.
  size_t line = 1, col = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return std::to_string(line) + ":" + std::to_string(col);
}

}  // namespace

// The depth is checked on the raw text first, before anything recurses over the document. The text
// is parsed a second time only after a failure, to learn where and why it stopped.
bool ParseJsonText(const std::string& text, const std::string& name, Json& out, std::string& error) {
  if (size_t at = TooDeepAt(text, kMaxNesting); at != std::string::npos) {
    error = name + ":" + Place(text, at) + ": nested deeper than " + std::to_string(kMaxNesting) + " levels";
    return false;
  }
  out = Json::parse(text, nullptr, false);
  if (!out.is_discarded()) return true;
  ErrorSax sax;
  Json::sax_parse(text, &sax);
  std::string msg = sax.message;
  // Drop the library's prefix; keep what went wrong.
  auto p = msg.find(": ");
  if (p != std::string::npos) msg = msg.substr(p + 2);
  // The parser counts the bytes it has read, so the offending one is at position - 1. Zero is kept
  // as it is, because subtracting from an unsigned zero would wrap round.
  error = name + ":" + Place(text, sax.position == 0 ? 0 : sax.position - 1) + ": not valid JSON: " + msg;
  return false;
}

bool ParseJsonFile(const std::string& path, Json& out, std::string& error) {
  // Binary mode keeps line endings untouched, so offsets in the text match those in the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseJsonText(ss.str(), path, out, error);
}

// Fields are written straight into the component as they are read. A failure leaves the earlier
// ones set, which is harmless to the result because Build discards the tree.
bool SceneReader::ReadComponent(Component* c, const Json& fields, ReadContext& ctx) {
  const TypeInfo* t = c->GetTypeInfo();
  if (!fields.is_object()) return ctx.Fail("the fields of a component are an object");
  for (auto& [k, v] : fields.items()) {
    ReadContext::Scope s(ctx, "field \"" + k + "\"");
    // Handled ahead of the registered fields, so a registered field named "enabled" would not be
    // reached.
    if (k == "enabled") {
      if (!v.is_boolean()) return ctx.Fail("expected true or false");
      // Only false is refused; an explicit true is accepted on any component.
      if (!c->CanBeDisabled() && !v.get<bool>()) return ctx.Fail("this component cannot be disabled");
      c->SetEnabled(v.get<bool>());
      continue;
    }
    const FieldInfo* f = t->FindField(k);
    if (!f) return ctx.Fail("unknown field of " + t->name);
    if (!f->read(static_cast<void*>(c), v, ctx)) return false;
  }
  return true;
}

// Entries are collected in locals and applied together, so their order does not matter to the
// layout and left-out ones get the defaults: no offset, scale 1 and, for a rectangle, centred
// anchors and pivot with size 100 by 100. The rectangle entries are unknown entries under
// "transform".
bool SceneReader::ReadTransform(SceneObject* o, const Json& j, bool rect, ReadContext& ctx) {
  if (!j.is_object()) return ctx.Fail("expected an object");
  Vec3 pos{}, scale{1, 1, 1};
  Quat rot{};
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, size{100, 100};
  for (auto& [k, v] : j.items()) {
    ReadContext::Scope s(ctx, "\"" + k + "\"");
    bool ok = true;
    if (k == "position") ok = FieldCodec<Vec3>::Read(v, pos, ctx);
    else if (k == "rotation") ok = FieldCodec<Quat>::Read(v, rot, ctx);
    else if (k == "scale") ok = FieldCodec<Vec3>::Read(v, scale, ctx);
    else if (rect && k == "anchorMin") ok = FieldCodec<Vec2>::Read(v, anchorMin, ctx);
    else if (rect && k == "anchorMax") ok = FieldCodec<Vec2>::Read(v, anchorMax, ctx);
    else if (rect && k == "anchors") {
      // [minX, minY, maxX, maxY]
      float f[4];
      ok = ReadFloats(v, f, 4, ctx);
      // [0, 0, 1, 1] gives the minimum (0, 0) and the maximum (1, 1).
      anchorMin = {f[0], f[1]};
      anchorMax = {f[2], f[3]};
    } else if (rect && k == "pivot") ok = FieldCodec<Vec2>::Read(v, pivot, ctx);
    else if (rect && k == "size") ok = FieldCodec<Vec2>::Read(v, size, ctx);
    else return ctx.Fail("unknown entry");
    if (!ok) return false;
  }
  Transform* t = o->GetTransform();
  t->localRotation_ = rot;
  t->localScale_ = scale;
  if (rect) {
    UIRect* r = o->GetRect();
    r->anchorMin_ = anchorMin;
    r->anchorMax_ = anchorMax;
    r->pivot_ = pivot;
    r->sizeDelta_ = size;
    // A position of (10, 20, 5) becomes the anchored position (10, 20) and a local z of 5.
    r->anchoredPosition_ = {pos.x, pos.y};
    r->localPosition_.z = pos.z;
    r->ForceWorldDirty();
    // Comes after all the fields are set, and BuildObject has already linked the object to its
    // parent by now.
    r->Relayout(true);
  } else {
    t->localPosition_ = pos;
    t->ForceWorldDirty();
  }
  return true;
}

void SceneReader::Discard(SceneObject* o) {
  World& w = World::Get();
  w.DestroyNow(o);
}

// Returns null on failure with the unfinished object still in the tree. That is on purpose within
// this class: the root is already in the scene's list, where Build finds it to discard.
SceneObject* SceneReader::BuildObject(const Json& j, Scene* scene, SceneObject* parent, bool prototype,
                                      ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Fail("an object entry must be a JSON object");
    return nullptr;
  }
  auto o = std::make_shared<SceneObject>();
  SceneObject* raw = o.get();
  raw->isPrototype_ = prototype;
  raw->scene_ = scene;
  // Read ahead of the loop because the error place needs it. A name that is not a text counts as
  // empty here and is refused in the loop.
  std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
  ObjectPlace place(ctx, j, name);
  raw->name_ = name;
  bool isRect = j.contains("rect");
  if (isRect && j.contains("transform")) {
    ctx.Fail("an object has either \"transform\" or \"rect\", not both");
    return nullptr;
  }
  // Must come before the entries are read, since ReadTransform uses the object's rectangle.
  if (isRect) raw->EnsureRect();
  // Joins the tree first, so rectangles lay out inside their parent.
  if (parent) {
    raw->LinkParent(parent);
    parent->children_.push_back(o);
  } else {
    scene->roots_.push_back(o);
  }
  // Prototypes are left out of the world; they are only there to be copied.
  if (!prototype) World::Get().Register(raw);
  for (auto& [k, v] : j.items()) {
    if (k == "name") {
      if (!v.is_string()) return ctx.Fail("\"name\" is a text"), nullptr;
    } else if (k == "id") {
      // Text ids and whole-number ids live in separate maps, so "7" and 7 do not clash. An empty
      // text falls through to the number check and is refused there.
      if (v.is_string() && !v.get_ref<const std::string&>().empty()) {
        const std::string& key = v.get_ref<const std::string&>();
        if (ctx.objectsByKey.count(key)) return ctx.Fail("two objects with id \"" + key + "\""), nullptr;
        ctx.objectsByKey[key] = raw;
        continue;
      }
      if (!v.is_number_integer()) return ctx.Fail("\"id\" is a whole number or a text"), nullptr;
      int64_t id = v.get<int64_t>();
      if (ctx.objectsById.count(id)) return ctx.Fail("two objects with id " + std::to_string(id)), nullptr;
      ctx.objectsById[id] = raw;
    } else if (k == "active") {
      if (!v.is_boolean()) return ctx.Fail("\"active\" is true or false"), nullptr;
      raw->activeSelf_ = v.get<bool>();
    } else if (k == "layer") {
      // A value that is neither a whole number nor a text leaves this at -1, so the range test
      // below refuses it as well.
      int layer = -1;
      if (v.is_number_integer()) layer = v.get<int>();
      else if (v.is_string()) layer = Layers::NameToLayer(v.get<std::string>());
      if (layer < 0 || layer >= Layers::kCount) return ctx.Fail("unknown layer " + v.dump()), nullptr;
      raw->layer_ = layer;
    } else if (k == "tag") {
      if (!v.is_string()) return ctx.Fail("\"tag\" is a text"), nullptr;
      raw->tag_ = v.get<std::string>();
    } else if (k == "transform" || k == "rect") {
      ReadContext::Scope s(ctx, k);
      if (!ReadTransform(raw, v, k == "rect", ctx)) return nullptr;
    } else if (k == "components") {
      if (!v.is_array()) return ctx.Fail("\"components\" is a list"), nullptr;
      for (size_t i = 0; i < v.size(); ++i) {
        const Json& cj = v[i];
        // One key per entry, as in {"Button": {"enabled": false}}; the list keeps the components
        // in the written order.
        if (!cj.is_object() || cj.size() != 1)
          return ctx.Fail("components[" + std::to_string(i) + "] must be {\"TypeName\": {fields}}"), nullptr;
        const std::string& typeName = cj.begin().key();
        ReadContext::Scope s(ctx, "component \"" + typeName + "\"");
        const TypeInfo* t = TypeRegistry::Get().Find(typeName);
        if (!t || !t->isComponent) return ctx.Fail("no component type with this name"), nullptr;
        if (!t->createComponent) return ctx.Fail("this component type cannot be placed in a scene"), nullptr;
        if (t->cppType == typeid(Transform) || t->cppType == typeid(UIRect))
          return ctx.Fail("the transform goes in \"transform\" or \"rect\""), nullptr;
        auto c = t->createComponent();
        Component* cr = c.get();
        // Attached before its fields are read, so the component already belongs to its object by
        // then. The raw pointer is taken first because the move empties c.
        raw->Attach(std::move(c), t);
        if (!ReadComponent(cr, cj.begin().value(), ctx)) return nullptr;
      }
    } else if (k == "children") {
      if (!v.is_array()) return ctx.Fail("\"children\" is a list"), nullptr;
      for (size_t i = 0; i < v.size(); ++i) {
        ReadContext::Scope s(ctx, "children[" + std::to_string(i) + "]");
        // Recurses once per level of children; kMaxNesting bounds this for documents that came
        // through ParseJsonText.
        if (!BuildObject(v[i], scene, raw, prototype, ctx)) return nullptr;
      }
    } else {
      return ctx.Fail("unknown entry \"" + k + "\""), nullptr;
    }
  }
  return raw;
}

bool SceneReader::Build(const Json& doc, Scene* scene, bool prototype, ReadContext& ctx,
                        std::vector<SceneObject*>& roots) {
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    ctx.Fail("expected {\"objects\": [...]}");
    return false;
  }
  for (auto& [k, v] : doc.items())
    if (k != "objects" && k != "comment") {
      ctx.Fail("unknown entry \"" + k + "\" at the top of the file");
      return false;
    }
  World& world = World::Get();
  // BeginBuild and EndBuild must stay paired, so the steps between them record failure in ok
  // instead of returning.
  world.BeginBuild();
  const Json& objs = doc["objects"];
  bool ok = true;
  // The scene may already hold roots. With three there, the new ones start at index 3, and both
  // the clean-up and the result touch only those.
  size_t firstRoot = scene->roots_.size();
  for (size_t i = 0; i < objs.size() && ok; ++i) {
    ReadContext::Scope s(ctx, "objects[" + std::to_string(i) + "]");
    SceneObject* o = BuildObject(objs[i], scene, nullptr, prototype, ctx);
    if (!o) ok = false;
  }
  // Waits until every object exists, so a reference may point to an object that comes later in the
  // file.
  if (ok) ok = ctx.ResolveReferences();
  world.EndBuild();
  if (!ok) {
    // Nothing of a broken file stays.
    std::vector<std::shared_ptr<SceneObject>> built(scene->roots_.begin() + static_cast<long>(firstRoot),
                                                    scene->roots_.end());
    // Goes over a copy that also keeps the objects alive, so the scene's own list may change while
    // they are destroyed.
    for (auto& o : built) {
      o->isPrototype_ = false;
      Discard(o.get());
    }
    return false;
  }
  // The caller's list is added to only on success, and what it held before stays.
  for (size_t i = firstRoot; i < scene->roots_.size(); ++i) roots.push_back(scene->roots_[i].get());
  return true;
}

}  // namespace engine
