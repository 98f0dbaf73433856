// playbox: the desktop game. Runs the build list from its first scene.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Harness.h"
#include "engine/scene/Scenes.h"

int main(int argc, char** argv) {
  using namespace engine;
  int frames = 600;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) {
      auto n = ParseInt(argv[++i]);
      if (!n || *n < 0) {
        std::fprintf(stderr, "--frames needs a number\n");
        return 2;
      }
      frames = static_cast<int>(*n);
    }
  }
  Log::Info("playbox: no window yet; running headless for " + std::to_string(frames) + " frames");
  EngineOptions options;
  Engine engine(options);
  if (!Scenes::LoadBuildList() || Scenes::BuildList().empty()) {
    Log::Error("playbox: the build list is empty");
    return 1;
  }
  if (!Scenes::LoadNow(Scenes::BuildList()[0])) return 1;
  for (int f = 0; f < frames && !engine.QuitRequested(); ++f) engine.Step(1.0 / 60.0);
  return 0;
}
