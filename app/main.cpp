// playbox: the desktop game. Runs the build list from its first scene in a window, or headless.
#include <cstdio>

#include "engine/audio/sdl/SdlAudio.h"
#include "engine/host/desktop/DesktopHost.h"
#include "src/AllModules.h"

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
  // Headless runs keep the silent sound backend, as tests do.
  if (!options.headless) engine::InstallSdlAudio();
  return engine::RunDesktop(options);
}
