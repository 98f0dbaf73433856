/*
 * Lists the scenes that scene files lead to and reports those absent from a build list. Each file
 * is examined twice: its objects are built so that typed components can be read with their
 * defaults, and its raw JSON is searched for calls bound to a SceneChangeCtrl. Both passes append
 * to the same list of targets, which TargetsOutsideBuildList then compares with the build list by
 * exact name.
 */
#include "src/scenes/SceneTargets.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/reflect/FieldCodec.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneReader.h"
#include "engine/object/World.h"
#include "src/scenes/MapManager.h"
#include "src/scenes/MapSceneTemplate.h"
#include "src/scenes/SceneChangeCtrl.h"
#include "src/scenes/StartSceneTemplate.h"
#include "src/scenes/VictoryView.h"
#include "src/scenes/pethouse/MapManager2.h"
#include "src/scenes/pethouse/XiangFaKuangCtrl.h"

namespace {

namespace fs = std::filesystem;

// Climbs from the object to its root and puts each parent's name in front, giving for example
// "Canvas/Panel/Button".
std::string PathOf(const SceneObject* o) {
  std::string path = o->Name();
  for (Transform* p = o->GetTransform()->Parent(); p; p = p->Parent()) path = p->GetObject()->Name() + "/" + path;
  return path;
}

void Add(std::vector<SceneTarget>& out, const SceneObject* o, const std::string& field, const std::string& scene) {
  out.push_back({PathOf(o) + " " + field, scene});
}

// The typed components, read with their defaults as the game reads them.
void FromComponents(SceneObject* root, std::vector<SceneTarget>& out) {
  // One target per button: with 4 buttons and 2 sceneNames, buttons 0 and 1 use the given names
  // and buttons 2 and 3 give "Level3" and "Level4".
  for (auto* m : root->GetComponentsInChildren<MapSceneTemplate>(true))
    for (size_t i = 0; i < m->buttons.size(); ++i)
      Add(out, m->GetObject(), "MapSceneTemplate level " + std::to_string(i),
          i < m->sceneNames.size() ? m->sceneNames[i] : "Level" + std::to_string(i + 1));
  for (auto* s : root->GetComponentsInChildren<StartSceneTemplate>(true))
    Add(out, s->GetObject(), "StartSceneTemplate.NextSceneName", s->NextSceneName);
  for (auto* v : root->GetComponentsInChildren<VictoryView>(true))
    Add(out, v->GetObject(), "VictoryView.nextSceneName", v->nextSceneName);
  // The target is a fixed name, added once however many buttons there are and not at all when
  // there are none.
  for (auto* m : root->GetComponentsInChildren<MapManager>(true))
    if (!m->btnArray.empty()) Add(out, m->GetObject(), "MapManager", "FenJian");
  // Stops at the shorter list, so a name without a button is not reported: 5 names and 3 buttons
  // give rooms 0 to 2.
  for (auto* m : root->GetComponentsInChildren<MapManager2>(true))
    for (size_t i = 0; i < m->sceneNames.size() && i < m->btns.size(); ++i)
      Add(out, m->GetObject(), "MapManager2 room " + std::to_string(i), m->sceneNames[i]);
  for (auto* x : root->GetComponentsInChildren<XiangFaKuangCtrl>(true))
    for (size_t i = 0; i < x->sceneNames.size(); ++i)
      Add(out, x->GetObject(), "XiangFaKuangCtrl room " + std::to_string(i), x->sceneNames[i]);
}

// What a call's target reference needs to be resolved: the object's name for the report and its
// component type names for the SceneChangeCtrl check.
struct FileObject {
  std::string name;
  std::vector<std::string> types;
};

// An object's id in the file, a whole number or a text, as one key; empty when it has none.
std::string IdKey(const Json& j) { return j.is_number_integer() || j.is_string() ? j.dump() : std::string(); }

// Walks the object tree depth first. An object without a usable id is left out of the index, but
// its children are still visited.
void IndexObjects(const Json& o, std::map<std::string, FileObject>& index) {
  if (!o.is_object()) return;
  if (o.contains("id") && !IdKey(o["id"]).empty()) {
    // The key is the dumped JSON, so the number 7 and the text "7" stay apart, the text keeping
    // its quotes.
    FileObject& f = index[IdKey(o["id"])];
    f.name = o.value("name", "");
    if (o.contains("components") && o["components"].is_array())
      for (const Json& c : o["components"])
        if (c.is_object())
          for (auto it = c.begin(); it != c.end(); ++it) f.types.push_back(it.key());
  }
  if (o.contains("children") && o["children"].is_array())
    for (const Json& c : o["children"]) IndexObjects(c, index);
}

bool Has(const FileObject& o, const char* type) { return std::find(o.types.begin(), o.types.end(), type) != o.types.end(); }

// Calls bound in scene data to the story game's scene changes, found anywhere in a component's fields.
void FromCalls(const Json& j, const std::string& owner, const std::map<std::string, FileObject>& index,
               std::vector<SceneTarget>& out) {
  if (j.is_array()) {
    for (const Json& e : j) FromCalls(e, owner, index, out);
    return;
  }
  if (!j.is_object()) return;
  // A call is recognised by its shape alone: a text "method" beside a "target" object whose "ref"
  // is a usable id.
  if (j.contains("method") && j["method"].is_string() && j.contains("target") && j["target"].is_object() &&
      j["target"].contains("ref") && !IdKey(j["target"]["ref"]).empty()) {
    auto target = index.find(IdKey(j["target"]["ref"]));
    // The reference leads to an object, not a component, so the call counts only if that object
    // carries a SceneChangeCtrl.
    if (target != index.end() && Has(target->second, "SceneChangeCtrl")) {
      const std::string method = j["method"].get<std::string>();
      const std::string where = owner + " call " + method + " on " + target->second.name;
      if (method == "ToMap") out.push_back({where, SceneChangeCtrl::kMapScene});
      if (method == "ToStart") out.push_back({where, SceneChangeCtrl::kStartScene});
      // A missing or non-text argument still adds a target, so the call is not silently dropped.
      if (method == "ToScence") out.push_back({where, j.contains("arg") && j["arg"].is_string() ? j["arg"].get<std::string>() : ""});
    }
    // Anything shaped like a call ends the descent here, whether or not it gave a target; its
    // other fields are not searched.
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) FromCalls(it.value(), owner, index, out);
}

// Labels each finding with the object's own name and the component type, as in "BtnMap Button call
// ToMap on Ctrl"; unlike PathOf, it leaves out the parents.
void CallsOf(const Json& o, const std::map<std::string, FileObject>& index, std::vector<SceneTarget>& out) {
  if (!o.is_object()) return;
  if (o.contains("components") && o["components"].is_array())
    for (const Json& c : o["components"])
      if (c.is_object())
        for (auto it = c.begin(); it != c.end(); ++it)
          FromCalls(it.value(), o.value("name", "") + " " + it.key(), index, out);
  if (o.contains("children") && o["children"].is_array())
    for (const Json& c : o["children"]) CallsOf(c, index, out);
}

}  // namespace

// Appends to out without clearing it, so a caller wanting one file's targets passes an empty list.
// Nothing is added when parsing or building fails.
bool SceneTargetsOfFile(const std::string& path, std::vector<SceneTarget>& out, std::string& error) {
  Json doc;
  if (!ParseJsonFile(path, doc, error)) return false;
  Scene holder(fs::path(path).stem().string(), -1);
  ReadContext ctx;
  ctx.file = "scenes/" + fs::path(path).filename().string();
  ctx.UseAssets();
  std::vector<SceneObject*> roots;
  if (!SceneReader::Build(doc, &holder, true, ctx, roots)) {
    error = ctx.error;
    return false;
  }
  for (SceneObject* r : roots) FromComponents(r, out);
  std::map<std::string, FileObject> index;
  // The index must be complete before CallsOf runs, because a call may refer to an object that
  // comes later in the file.
  for (const Json& o : doc["objects"]) IndexObjects(o, index);
  for (const Json& o : doc["objects"]) CallsOf(o, index, out);
  // Pending destroys are flushed only after FromComponents has finished with the built objects.
  World::Get().FlushDestroys();
  return true;
}

std::vector<std::string> TargetsOutsideBuildList(const std::string& scenesFolder,
                                                 const std::vector<std::string>& buildList) {
  std::vector<std::string> lines;
  std::vector<fs::path> files;
  std::error_code ec;
  // Looks at the folder's direct entries only. The error code overloads keep a folder that cannot
  // be read from throwing; the walk simply ends.
  for (fs::directory_iterator it(scenesFolder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json" && it->path().stem() != "build_list") files.push_back(it->path());
  // Directory order is unspecified, so sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    std::vector<SceneTarget> targets;
    std::string error;
    // A file that does not read contributes its error as a line, and the remaining files are still
    // checked.
    if (!SceneTargetsOfFile(f.string(), targets, error)) {
      lines.push_back(error);
      continue;
    }
    for (const SceneTarget& t : targets)
      if (std::find(buildList.begin(), buildList.end(), t.scene) == buildList.end())
        lines.push_back("scenes/" + f.filename().string() + ": " + t.where + " leads to \"" + t.scene +
                        "\", which is not in the build list");
  }
  return lines;
}
