// Checks every scene and template file of an assets folder, and that every scene a scene file can
// lead to is in the folder's build list: scene_check [assets-folder]
#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/host/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneCheck.h"
#include "engine/scene/SceneReader.h"
#include "src/AllModules.h"
#include "src/scenes/SceneTargets.h"

int main(int argc, char** argv) {
  using namespace engine;
  Log::SetMinimumPrintLevel(LogLevel::Error);
  InstallEverything();
  EngineOptions o;
  o.seedGiven = true;
  if (argc > 1) o.assetsRoot = argv[1];
  Engine e(o);
  const std::string root = o.assetsRoot.empty() ? Assets::Root() : o.assetsRoot;
  int files = 0;
  // The check keeps every error a file logs as it reads in its own list, and the target pass below
  // reads each scene again: printed as logged too, a fault would show three times.
  Log::SetPrint(false);
  auto problems = CheckAssets(root, &files);
  for (auto& p : problems) std::printf("%s\n", p.c_str());

  std::vector<std::string> buildList;
  Json list;
  std::string error;
  if (!ParseJsonFile(root + "/scenes/build_list.json", list, error) || !list.is_object() ||
      !list.contains("scenes") || !list["scenes"].is_array()) {
    std::printf("%s\n", error.empty() ? "scenes/build_list.json: no \"scenes\" list" : error.c_str());
    return 1;
  }
  for (const Json& s : list["scenes"])
    if (s.is_string()) buildList.push_back(s.get<std::string>());
  Assets::SetRoot(root);
  auto absent = TargetsOutsideBuildList(root + "/scenes", buildList);
  Log::SetPrint(true);
  // A scene that does not read is one of the broken files already, not a target.
  std::erase_if(absent, [&](const std::string& a) {
    return std::find(problems.begin(), problems.end(), a) != problems.end();
  });
  for (auto& a : absent) std::printf("%s\n", a.c_str());
  std::printf("scene_check: %d files, %zu broken, %zu targets outside the build list\n", files, problems.size(),
              absent.size());
  return problems.empty() && absent.empty() ? 0 : 1;
}
