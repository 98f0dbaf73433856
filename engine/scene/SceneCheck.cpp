/*
 * Tries out the scene and template files of an assets folder and gathers what goes wrong. It lists
 * and sorts the files first, so problems come in a stable order, scenes before templates. Scenes
 * are built into throwaway holders, while templates go through Assets::LoadTemplate and its cache.
 * A file that builds is still reported for the errors logged meanwhile. The assets root is
 * switched for the run and put back at the end.
 */
#include "engine/scene/SceneCheck.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/object/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Assets.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneReader.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// A file that reads but logs an error (a call or message no component answers, a picture that is
// not there) is broken too: the game would run it with that part doing nothing.
void AddErrors(const LogCapture& logged, std::vector<std::string>& problems) {
  for (const std::string& e : logged.Errors()) problems.push_back(e);
}
}  // namespace

std::vector<std::string> CheckAssets(const std::string& root, int* filesChecked) {
  std::vector<std::string> problems;
  int count = 0;
  // There must be no return between this and the SetRoot(saved) below, or the engine would stay on
  // the checked folder.
  std::string saved = Assets::Root();
  Assets::SetRoot(root);
  std::vector<fs::path> scenes, templates;
  std::error_code ec;
  for (fs::directory_iterator it(root + "/scenes", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json" && it->path().stem() != "build_list") scenes.push_back(it->path());
  // A missing folder just has no files; other errors are reported, since the listing may have been
  // cut short.
  if (ec && ec != std::errc::no_such_file_or_directory) problems.push_back(root + "/scenes: " + ec.message());
  ec.clear();
  for (fs::recursive_directory_iterator it(root + "/resources", ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code, so one entry whose kind cannot be read is passed over without ending
    // the walk.
    std::error_code kind;
    if (it->is_regular_file(kind) && it->path().extension() == ".json") templates.push_back(it->path());
  }
  if (ec && ec != std::errc::no_such_file_or_directory) problems.push_back(root + "/resources: " + ec.message());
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
    // Starts before the build so that its log lines are caught. When the build fails, only its own
    // error is reported.
    LogCapture logged;
    if (!SceneReader::Build(doc, &holder, true, ctx, roots))
      problems.push_back(ctx.error);
    else
      AddErrors(logged, problems);
  }
  for (auto& p : templates) {
    Json doc;
    std::string error;
    if (!ParseJsonFile(p.string(), doc, error)) {
      // Unparsed files are counted here because the check that tells templates from data records
      // cannot be made on them.
      ++count;
      problems.push_back(error);
      continue;
    }
    // Data records are JSON too; only files in the object format are templates.
    if (!doc.is_object() || !doc.contains("objects")) continue;
    ++count;
    // root/resources/ui/shop.json becomes "ui/shop", the form LoadTemplate takes.
    std::string rel = p.lexically_relative(root + "/resources").replace_extension().generic_string();
    std::string whyNot;
    LogCapture logged;
    if (!Assets::LoadTemplate(rel, whyNot))
      problems.push_back("resources/" + rel + ".json: " + whyNot);
    else
      AddErrors(logged, problems);
  }
  World::Get().FlushDestroys();
  Assets::SetRoot(saved);
  if (filesChecked) *filesChecked = count;
  return problems;
}

}  // namespace engine
