// playbox: the desktop game. Runs the build list from its first scene in a window, or headless.
#include <cstdio>

#include "engine/audio/AudioModule.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/device/DeviceModule.h"
#include "engine/fx/FxModule.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/net/NetModule.h"
#include "engine/physics2d/Physics2DModule.h"
#include "src/core/CoreModule.h"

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
  engine::InstallPlayModules();
  engine::InstallAudioModule();
  if (!options.headless) engine::InstallSdlAudio();
  engine::InstallPhysics2DModule();
  engine::InstallFxModule();
  engine::InstallNetModule();
  engine::InstallDeviceModule();
  InstallGameCore();
  return engine::RunDesktop(options);
}
