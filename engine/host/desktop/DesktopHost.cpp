/*
 * Turns a command line into options and plays one game from start to exit code. RunDesktop loads
 * the script if one is named, opens an SDL window unless headless, builds the engine, attaches the
 * render device and window pump, and loads the first scene. One frame function then serves both a
 * script, which calls for frames itself, and the plain loop, which counts them. Once the engine
 * exists, failures set the exit code instead of returning, so control still reaches the window's
 * teardown.
 */
#include "engine/host/desktop/DesktopHost.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/host/Engine.h"
#include "engine/render/Screen.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/host/desktop/ScriptRunner.h"
#include "engine/host/desktop/WindowPump.h"
#include "engine/net/Http.h"
#include "engine/render/Rendering.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr double kFixedStep = 1.0 / 60.0;
constexpr int kHeadlessFrames = 600;

bool SaveScreenshot(const std::string& path) {
  std::string error;
  if (!SaveScreenPng(path, error)) {
    Log::Error("playbox: " + error);
    return false;
  }
  Log::Info("playbox: saved " + path);
  return true;
}

// Writes w and h only when both parts parse and the size is allowed, checked before the narrowing
// to int. "1334x750" gives 1334 and 750; "1334" has one part and fails.
bool ParseSize(std::string_view s, int& w, int& h) {
  auto parts = Split(s, "x");
  if (parts.size() != 2) return false;
  auto a = ParseInt(parts[0]), b = ParseInt(parts[1]);
  if (!a || !b || !ScreenSizeAllowed(*a, *b)) return false;
  w = static_cast<int>(*a);
  h = static_cast<int>(*b);
  return true;
}

}  // namespace

const char* DesktopUsage() {
  return "usage: playbox [--headless] [--scene NAME] [--frames N] [--screenshot FILE] [--size WxH]\n"
         "               [--data-dir DIR] [--seed N] [--script FILE] [--settle-net] [--check-layout]\n"
         "               [--language zh|en]\n";
}

bool ParseDesktopOptions(int argc, char** argv, DesktopOptions& o, std::string& error, bool& help) {
  help = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like and moves i onto it, so the loop's own step
    // passes it: in "--scene Home --headless", i goes from 1 to 2 here and the loop resumes at 3.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      auto n = ParseInt(v);
      // Zero is accepted and later gives a limit of no frames; the upper bound keeps the cast to
      // int in range. The comma sets the message and makes the return value false.
      if (!n || *n < 0 || *n > 100000000) return error = "--frames needs a count", false;
      o.frames = static_cast<int>(*n);
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else if (a == "--size") {
      if (!value(v)) return false;
      if (!ParseSize(v, o.width, o.height))
        return error = "--size needs WIDTHxHEIGHT, as 1334x750, at most " + std::to_string(kMaxScreenSide) + " a side and " +
                       std::to_string(kMaxScreenPixels) + " pixels",
               false;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      auto n = ParseInt(v);
      if (!n || *n < 0) return error = "--seed needs a whole number", false;
      o.seed = static_cast<uint64_t>(*n);
      o.seedGiven = true;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--settle-net") {
      o.settleNet = true;
    } else if (a == "--check-layout") {
      o.checkLayout = true;
    } else if (a == "--language") {
      if (!value(o.language)) return false;
      if (o.language != "zh" && o.language != "en") return error = "--language needs zh or en", false;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

int RunDesktop(const DesktopOptions& o, const std::function<void(Engine&)>& beforeStart) {
  InstallPlayModules();
  ScriptRunner script;
  if (!o.script.empty()) {
    std::string error;
    // Read before SDL and the engine start, so a bad script exits with no window to undo.
    if (!script.LoadFile(o.script, error)) {
      Log::Error("playbox: " + error);
      return 2;
    }
  }

  SDL_Window* window = nullptr;
  if (!o.headless) {
    // Without a display the window still exists, on SDL's offscreen driver.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty DISPLAY or WAYLAND_DISPLAY counts as unset, while SDL_VIDEODRIVER only has to exist
    // for the choice of driver to be left to it.
    if ((!display || !*display) && (!wayland || !*wayland) && !std::getenv("SDL_VIDEODRIVER"))
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Log::Warning(std::string("playbox: no display (") + SDL_GetError() + "); using the offscreen driver");
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
      if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("playbox: SDL video does not start: ") + SDL_GetError());
        return 1;
      }
    }
    window = SDL_CreateWindow("playbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
      Log::Error(std::string("playbox: no window: ") + SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return 1;
    }
    Log::Info(std::string("playbox: window on the ") + SDL_GetCurrentVideoDriver() + " driver");
  }

  int code = 0;
  {
    // Everything in this block, the window pump and the engine included, is destroyed at its end,
    // while the SDL window still exists.
    EngineOptions eo;
    eo.headless = o.headless;
    eo.dataDir = o.dataDir;
    eo.seed = o.seed;
    eo.seedGiven = o.seedGiven;
    eo.screenWidth = o.width;
    eo.screenHeight = o.height;
    eo.landscapeOnly = o.landscapeOnly;
    Engine engine(eo);
    std::unique_ptr<WindowPump> pump;
    if (window) {
      auto device = SdlRenderDevice::CreateForWindow(window);
      if (!device) {
        code = 1;
      } else {
        Rendering::SetDevice(std::move(device));
        pump = std::make_unique<WindowPump>(window);
        pump->SyncSize();
      }
    }
    if (code == 0 && beforeStart) beforeStart(engine);
    if (code == 0) {
      bool loaded = false;
      if (!o.scene.empty()) {
        Scenes::LoadBuildList();
        loaded = Scenes::LoadNow(o.scene);
      } else if (Scenes::LoadBuildList() && !Scenes::BuildList().empty()) {
        loaded = Scenes::LoadNow(Scenes::BuildList()[0]);
      } else {
        Log::Error("playbox: the build list is empty");
      }
      if (!loaded) code = 1;
    }
    if (code == 0) {
      bool open = true;
      uint64_t last = SDL_GetPerformanceCounter();
      double freq = static_cast<double>(SDL_GetPerformanceFrequency());
      int framesRun = 0;
      // Headless and scripted runs step a fixed 1/60 s; the window otherwise follows real time.
      auto frame = [&](double fixed) {
        // Closing the window does not cut this frame short: the plain loop sees the flag before
        // the next one, a script through its stop callback.
        if (pump && !pump->Pump()) open = false;
        if (o.settleNet) {
          const auto since = std::chrono::steady_clock::now();
          while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() - since < std::chrono::seconds(60)) {
            PollHttp();
            // The count is tested again after the poll, so a queue that has just emptied costs no
            // sleep.
            if (Http::PendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
          }
        }
        double dt = fixed;
        if (window && o.script.empty()) {
          uint64_t now = SDL_GetPerformanceCounter();
          // Measured from the same point in the previous frame, so the step covers the delays and
          // waits between the two as well.
          dt = static_cast<double>(now - last) / freq;
          last = now;
        }
        engine.Step(dt);
        ++framesRun;
        // The cast drops the fraction: a 1/60 s step waits 16 ms. A headless scripted run does not
        // wait here.
        if (window && !o.script.empty()) SDL_Delay(static_cast<Uint32>(fixed * 1000));
      };
      if (!o.script.empty()) {
        PlayDriver driver;
        if (!script.Run(driver, frame, kFixedStep, [&] { return !open; })) code = 1;
      } else {
        // A given count wins, even 0; otherwise headless stops after 600 frames, 10 s at the fixed
        // step, and a window has no limit (-1).
        int limit = o.frames >= 0 ? o.frames : (o.headless ? kHeadlessFrames : -1);
        while (open && !engine.QuitRequested() && (limit < 0 || framesRun < limit)) {
          uint64_t start = SDL_GetPerformanceCounter();
          frame(kFixedStep);
          // Without vertical sync the window would spin: hold it near 60 frames a second.
          double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
          // A frame that took 4 ms leaves 12.67 ms, cut to a 12 ms wait.
          if (window && spent < kFixedStep) SDL_Delay(static_cast<Uint32>((kFixedStep - spent) * 1000));
        }
      }
      // Taken while the engine is still alive, and after a failed script too, whose exit code of 1
      // stays.
      if (!o.screenshot.empty() && !SaveScreenshot(o.screenshot) && code == 0) code = 1;
    }
  }
  if (window) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  return code;
}

}  // namespace engine
