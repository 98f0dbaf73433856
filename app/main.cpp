// playbox: the desktop game. Runs the build list from its first scene in a window, or headless.
#include <cstdio>

#include "app/LayoutGame.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/host/desktop/DesktopHost.h"
#include "engine/host/desktop/LayoutCheck.h"
#include "src/AllModules.h"
#include "src/core/MyAppLanguage.h"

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
  // Every scene is laid out for a landscape screen: a narrower window shows the game whole, letterboxed.
  options.landscapeOnly = true;
  InstallEverything();
  const auto language = layout_game::LanguageOf(options.language);
  if (options.checkLayout)
    return engine::RunLayoutCheck(options, layout_game::ArriveByLoader(language), layout_game::AllowedReason);
  // Headless runs keep the silent sound backend, as tests do.
  if (!options.headless) engine::InstallSdlAudio();
  // Chosen as in the language panel: it stands over an edition's own start language, at this start and later.
  return engine::RunDesktop(options, [&](engine::Engine&) {
    if (language) MyAppLanguage::Instance()->Choose(*language);
  });
}
