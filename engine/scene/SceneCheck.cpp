#include "engine/scene/SceneCheck.h"

#include <algorithm>
#include <filesystem>

#include "engine/object/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Assets.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneReader.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<std::string> CheckAssets(const std::string& root, int* filesChecked) {
  std::vector<std::string> problems;
  int count = 0;
  std::string saved = Assets::Root();
  Assets::SetRoot(root);
  std::vector<fs::path> scenes, templates;
  std::error_code ec;
  if (fs::is_directory(root + "/scenes", ec))
    for (auto& e : fs::directory_iterator(root + "/scenes"))
      if (e.path().extension() == ".json" && e.path().stem() != "build_list") scenes.push_back(e.path());
  if (fs::is_directory(root + "/resources", ec))
    for (auto& e : fs::recursive_directory_iterator(root + "/resources"))
      if (e.is_regular_file() && e.path().extension() == ".json") templates.push_back(e.path());
  std::sort(scenes.begin(), scenes.end());
  std::sort(templates.begin(), templates.end());
  for (auto& p : scenes) {
    ++count;
    Json doc;
    std::string error;
    if (!ParseJsonFile(p.string(), doc, error)) {
      problems.push_back(error);
      continue;
    }
    Scene holder(p.stem().string(), -1);
    ReadContext ctx;
    ctx.file = "scenes/" + p.filename().string();
    ctx.UseAssets();
    std::vector<SceneObject*> roots;
    if (!SceneReader::Build(doc, &holder, true, ctx, roots)) problems.push_back(ctx.error);
  }
  for (auto& p : templates) {
    Json doc;
    std::string error;
    if (!ParseJsonFile(p.string(), doc, error)) {
      ++count;
      problems.push_back(error);
      continue;
    }
    // Data records are JSON too; only files in the object format are templates.
    if (!doc.is_object() || !doc.contains("objects")) continue;
    ++count;
    std::string rel = fs::relative(p, root + "/resources").replace_extension().generic_string();
    std::string whyNot;
    if (!Assets::LoadTemplate(rel, whyNot)) problems.push_back("resources/" + rel + ".json: " + whyNot);
  }
  World::Get().FlushDestroys();
  Assets::SetRoot(saved);
  if (filesChecked) *filesChecked = count;
  return problems;
}

}  // namespace engine
