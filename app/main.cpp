// playbox: the desktop game. Runs the build list from its first scene in a window, or headless.
#include <cstdio>

#include "engine/audio/sdl/SdlAudio.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/scene/Scenes.h"
#include "src/AllModules.h"
#include "src/scenes/MySceneLoader.h"

namespace {

// As a child meets a scene: the first scene of the build list, then the game's loader to it.
bool ArriveByLoader(engine::PlayHarness& h, const std::string& scene) {
  if (!engine::Scenes::LoadBuildList() || engine::Scenes::BuildList().empty()) return false;
  const std::string first = engine::Scenes::BuildList().front();
  if (!h.LoadScene(first)) return false;
  if (scene == first) return true;
  h.Seconds(0.5);
  MySceneLoader::LoadScene(scene);
  return h.FramesUntil(
      [&] {
        MySceneLoader* loader = MySceneLoader::SceneLoaderInstance.Get();
        return !(loader && loader->Loading) && engine::Scenes::ActiveSceneName() == scene;
      },
      30);
}

}  // namespace

int main(int argc, char** argv) {
  engine::DesktopOptions options;
  std::string error;
  bool help = false;
  if (!engine::ParseDesktopOptions(argc, argv, options, error, help)) {
    std::fprintf(stderr, "playbox: %s\n%s", error.c_str(), engine::DesktopUsage());
    return 2;
  }
  if (help) {
    std::fputs(engine::DesktopUsage(), stdout);
    return 0;
  }
  InstallEverything();
  if (options.checkLayout) return engine::RunLayoutCheck(options, ArriveByLoader);
  // Headless runs keep the silent sound backend, as tests do.
  if (!options.headless) engine::InstallSdlAudio();
  return engine::RunDesktop(options);
}
