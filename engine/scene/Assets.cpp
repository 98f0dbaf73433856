/*
 * Finds resources by path under the assets root, builds them and keeps them in caches that belong
 * to the current Runtime. A load looks in its cache first, then checks the path, reads the file
 * and stores the result only once it is whole. Templates are built through SceneReader, whose
 * context calls back into the loads here, so one template can pull in others while it is still
 * being read. Loads that take a whyNot hand the reason to the caller, and the others log it once.
 */
#include "engine/scene/Assets.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeindex>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Runtime.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneReader.h"

#ifndef PLAYBOX_DEFAULT_ASSETS
#define PLAYBOX_DEFAULT_ASSETS "assets"
#endif

namespace engine {

// A template's root points into the scene that its holder owns, so the two are kept and dropped
// together. Assets and records are keyed by type as well as path, so one path can be loaded as two
// kinds.
struct Assets::State {
  std::string root;
  struct Template {
    std::unique_ptr<Scene> holder;
    SceneObject* root = nullptr;
  };
  std::map<std::string, Template> templates;
  std::set<std::string> loadingTemplates;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> assets;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> records;
  std::set<std::string> reported;
  std::map<std::string, std::string> failedTemplates;  // path -> why, so a missing one costs one look
};

namespace {

// An empty root is settled at first use: the runtime's option, then the environment variable, then
// the built-in default. The result is kept, so a later change of the option or the variable has no
// effect unless the root is set to empty again.
Assets::State& S() {
  Assets::State& s = Runtime::Current().Service<Assets::State>();
  if (s.root.empty()) s.root = Runtime::Current().GetOptions().assetsRoot;
  if (s.root.empty()) {
    const char* env = std::getenv("PLAYBOX_ASSETS");
    s.root = env && *env ? env : PLAYBOX_DEFAULT_ASSETS;
  }
  return s;
}

// Shared by all runtimes, unlike State. Being a local static, it exists as soon as the first
// registration asks for it, even during static initialization.
std::map<std::type_index, Assets::Loader>& Loaders() {
  static std::map<std::type_index, Assets::Loader> l;
  return l;
}

// Resource paths come from scene data: relative, without "..".
bool SafePath(std::string_view path) {
  // "ui/shop" passes; "/ui/shop", "ui/../shop" and "./shop" do not.
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string_view::npos) return false;
  for (auto& part : Split(path, "/"))
    if (part == ".." || part == ".") return false;
  return true;
}

void ReportOnce(Assets::State& s, const std::string& key, const std::string& text) {
  if (s.reported.insert(key).second) Log::Error(text);
}

// The order of the extensions decides when several files share a base name: "a.txt" wins over
// "a.json".
std::shared_ptr<Asset> LoadText(const std::string& resourcePath, const std::string& base) {
  for (const char* ext : {".txt", ".json", ".csv", ".md"}) {
    std::ifstream in(base + ext, std::ios::binary);
    if (!in) continue;
    std::stringstream ss;
    ss << in.rdbuf();
    auto t = std::make_shared<TextAsset>();
    t->text = ss.str();
    t->SetPath(resourcePath);
    return t;
  }
  return nullptr;
}

}  // namespace

std::string Assets::Root() { return S().root; }
void Assets::SetRoot(std::string root) { S().root = std::move(root); }

bool Assets::HasTemplate(std::string_view path) {
  if (!SafePath(path)) return false;
  return PathExists(S().root + "/resources/" + std::string(path) + ".json");
}

std::string Assets::TemplatePathOf(const SceneObject* root) {
  if (!root) return {};
  // Compares pointers, so a child inside a template gives an empty path, just like a copy of the
  // root.
  for (auto& [path, t] : S().templates)
    if (t.root == root) return path;
  return {};
}

SceneObject* Assets::LoadTemplate(std::string_view pathView) {
  std::string whyNot;
  SceneObject* t = LoadTemplate(pathView, whyNot);
  if (!t) ReportOnce(S(), "t:" + std::string(pathView), "Assets: " + whyNot);
  return t;
}

SceneObject* Assets::LoadTemplate(std::string_view pathView, std::string& whyNot) {
  State& s = S();
  std::string path(pathView);
  auto it = s.templates.find(path);
  if (it != s.templates.end()) return it->second.root;
  auto failed = s.failedTemplates.find(path);
  if (failed != s.failedTemplates.end()) {
    whyNot = failed->second;
    return nullptr;
  }
  SceneObject* t = ReadTemplate(s, path, whyNot);
  // A self-reference depends on which loads are under way, so it is not remembered as a lasting
  // failure. It is recognised by its wording, which must stay in step with the message in
  // ReadTemplate.
  if (!t && whyNot.find("refers to itself") == std::string::npos) s.failedTemplates[path] = whyNot;
  return t;
}

SceneObject* Assets::ReadTemplate(State& s, const std::string& path, std::string& whyNot) {
  if (!SafePath(path)) {
    whyNot = "\"" + path + "\" is not a resource path";
    return nullptr;
  }
  std::string file = s.root + "/resources/" + path + ".json";
  std::string cannotLook;
  if (!PathExists(file, &cannotLook)) {
    whyNot = "no template \"" + path + "\"" + (cannotLook.empty() ? "" : " (" + cannotLook + ")");
    return nullptr;
  }
  // The path is in this set only while its file is being built. If "a" uses "b" and "b" uses "a",
  // the second request for "a" stops here instead of recursing without end.
  if (s.loadingTemplates.count(path)) {
    whyNot = "template \"" + path + "\" refers to itself";
    return nullptr;
  }
  Json doc;
  std::string error;
  if (!ParseJsonFile(file, doc, error)) {
    whyNot = "template \"" + path + "\" does not load: " + error;
    return nullptr;
  }
  s.loadingTemplates.insert(path);
  auto holder = std::make_unique<Scene>("(template) " + path, -1);
  ReadContext ctx;
  ctx.file = "resources/" + path + ".json";
  ctx.UseAssets();
  std::vector<SceneObject*> roots;
  bool ok = SceneReader::Build(doc, holder.get(), true, ctx, roots);
  // Taken out before the result is looked at, so a failed build does not leave the path marked as
  // loading.
  s.loadingTemplates.erase(path);
  if (ok && roots.size() != 1) {
    ctx.error = ctx.file + ": a template holds exactly one root object";
    ok = false;
  }
  if (!ok) {
    whyNot = "template \"" + path + "\" does not load: " + ctx.error;
    return nullptr;
  }
  SceneObject* root = roots[0];
  s.templates[path] = {std::move(holder), root};
  return root;
}

std::shared_ptr<Asset> Assets::LoadAny(const std::type_info& type, std::string_view pathView) {
  std::string whyNot;
  auto a = LoadAny(type, pathView, whyNot);
  if (!a) ReportOnce(S(), "a:" + std::string(pathView), "Assets: " + whyNot);
  return a;
}

// Text assets are built in and other kinds need a registered loader. Failures are not cached,
// unlike those of templates, so a missing resource is looked for again at each call.
std::shared_ptr<Asset> Assets::LoadAny(const std::type_info& type, std::string_view pathView, std::string& whyNot) {
  State& s = S();
  std::string path(pathView);
  auto key = std::make_pair(std::type_index(type), path);
  auto it = s.assets.find(key);
  if (it != s.assets.end()) return it->second;
  if (!SafePath(path)) {
    whyNot = "\"" + path + "\" is not a resource path";
    return nullptr;
  }
  std::string base = s.root + "/resources/" + path;
  std::shared_ptr<Asset> a;
  if (std::type_index(type) == std::type_index(typeid(TextAsset))) {
    a = LoadText(path, base);
  } else {
    auto lt = Loaders().find(std::type_index(type));
    if (lt == Loaders().end()) {
      whyNot = "no loader for the kind of resource \"" + path + "\" is";
      return nullptr;
    }
    a = lt->second(path, base);
  }
  if (!a) {
    whyNot = "no resource \"" + path + "\"";
    return nullptr;
  }
  // A loader may have set a path of its own, which is kept.
  if (a->Path().empty()) a->SetPath(path);
  s.assets[key] = a;
  return a;
}

void Assets::RegisterLoader(const std::type_info& type, Loader loader) { Loaders()[std::type_index(type)] = std::move(loader); }

// Callers asking for the same type and path share one record, so a change made through one pointer
// shows in all. The type in the key is what makes the static cast in LoadRecord hold.
std::shared_ptr<void> Assets::LoadRecordAny(const std::type_info& type, std::string_view pathView) {
  State& s = S();
  std::string path(pathView);
  auto key = std::make_pair(std::type_index(type), path);
  auto it = s.records.find(key);
  if (it != s.records.end()) return it->second;
  const TypeInfo* t = TypeRegistry::Get().FindByCpp(type);
  if (!t || !t->createRecord) {
    ReportOnce(s, "r:" + path, "Assets: the record type of \"" + path + "\" is not registered");
    return nullptr;
  }
  if (!SafePath(path)) {
    ReportOnce(s, "r:" + path, "Assets: \"" + path + "\" is not a resource path");
    return nullptr;
  }
  std::string file = s.root + "/resources/" + path + ".json";
  Json doc;
  std::string error;
  if (!PathExists(file, &error)) {
    ReportOnce(s, "r:" + path, "Assets: no record \"" + path + "\"" + (error.empty() ? "" : " (" + error + ")"));
    return nullptr;
  }
  if (!ParseJsonFile(file, doc, error)) {
    ReportOnce(s, "r:" + path, "Assets: record \"" + path + "\" does not load: " + error);
    return nullptr;
  }
  auto rec = t->createRecord();
  ReadContext ctx;
  ctx.file = "resources/" + path + ".json";
  ctx.UseAssets();
  // References are resolved before the record is cached, so a half-read one is never handed out.
  if (!ReadRecordFields(t, rec.get(), doc, ctx) || !ctx.ResolveReferences()) {
    ReportOnce(s, "r:" + path, "Assets: record \"" + path + "\" does not load: " + ctx.error);
    return nullptr;
  }
  s.records[key] = rec;
  return rec;
}

// Template scenes go with their entries, so template pointers obtained earlier must not be used
// afterwards. The root and the registered loaders stay.
void Assets::Clear() {
  State& s = S();
  s.templates.clear();
  s.failedTemplates.clear();
  s.assets.clear();
  s.records.clear();
  s.reported.clear();
}

void Assets::ReleaseUnused() {
  // A count of one means only the cache holds the asset. One that is held by another cached asset
  // may need a second call.
  std::erase_if(S().assets, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine

namespace engine {
// These use the whyNot forms, so a failure reaches the reader as a reason to report with its place
// in the file instead of being logged here.
void ReadContext::UseAssets() {
  loadTemplate = [](const std::string& p, std::string& whyNot) { return Assets::LoadTemplate(p, whyNot); };
  loadAsset = [](const std::type_info& t, const std::string& p, std::string& whyNot) {
    return Assets::LoadAny(t, p, whyNot);
  };
}
}  // namespace engine
