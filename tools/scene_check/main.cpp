// Checks every scene and template file of an assets folder: scene_check [assets-folder]
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/host/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneCheck.h"
#include "src/AllModules.h"

int main(int argc, char** argv) {
  using namespace engine;
  Log::SetMinimumPrintLevel(LogLevel::Error);
  InstallEverything();
  EngineOptions o;
  o.seedGiven = true;
  if (argc > 1) o.assetsRoot = argv[1];
  Engine e(o);
  int files = 0;
  auto problems = CheckAssets(o.assetsRoot.empty() ? Assets::Root() : o.assetsRoot, &files);
  for (auto& p : problems) std::printf("%s\n", p.c_str());
  std::printf("scene_check: %d files, %zu broken\n", files, problems.size());
  return problems.empty() ? 0 : 1;
}
