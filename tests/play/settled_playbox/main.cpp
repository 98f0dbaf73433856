// playbox for the play scripts that meet the fake studio server in a process of its own: the desktop
// game as it is, but each frame, as it starts, waits for the replies in flight. Headless frames run
// far faster than real time, so a script's waits in game time would otherwise race the server.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/audio/sdl/SdlAudio.h"
#include "engine/base/Log.h"
#include "engine/host/Engine.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/net/Http.h"
#include "src/AllModules.h"

namespace {

constexpr double kSettleSeconds = 60;  // far beyond a loopback reply on any machine

// After the net module's own poll at the start of the frame, so the replies arrive inside it.
void SettleRequests(bool& gaveUp) {
  if (gaveUp) return;
  const auto since = std::chrono::steady_clock::now();
  while (engine::Http::PendingCount() > 0) {
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count() > kSettleSeconds) {
      engine::Log::Error("settled playbox: requests still in flight after " + std::to_string(static_cast<int>(kSettleSeconds)) +
                         " s; frames go on unsettled");
      gaveUp = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    engine::PollHttp();
  }
}

}  // namespace

int main(int argc, char** argv) {
  engine::DesktopOptions options;
  std::string error;
  bool help = false;
  if (!engine::ParseDesktopOptions(argc, argv, options, error, help)) {
    std::fprintf(stderr, "settled playbox: %s\n%s", error.c_str(), engine::DesktopUsage());
    return 2;
  }
  if (help) {
    std::fputs(engine::DesktopUsage(), stdout);
    return 0;
  }
  InstallEverything();
  if (!options.headless) engine::InstallSdlAudio();
  bool gaveUp = false;
  return engine::RunDesktop(options, [&gaveUp](engine::Engine& e) {
    e.AddHook(engine::FrameStep::Input, [&gaveUp] { SettleRequests(gaveUp); });
  });
}
