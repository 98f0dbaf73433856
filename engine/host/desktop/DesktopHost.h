#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Engine;

struct DesktopOptions {
  bool headless = false;  // fixed 1/60 s frames, offscreen drawing, no window
  std::string scene;      // start here instead of the build list's first scene
  int frames = -1;        // stop after this many frames (headless without a script: 600)
  std::string screenshot; // the last frame as PNG
  int width = 1334, height = 750;
  std::string dataDir;
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string script;
  // Before each frame, the network replies in flight are taken in (for at most 60 s of real time: a busy machine must not cut off a good reply), so a
  // scripted run against a local server plays the same whatever the machine's speed.
  bool settleNet = false;
  bool checkLayout = false;  // walk the scene and print what is broken on its screen (LayoutCheck.h)
  std::string language;      // "zh" or "en": the game's language for the run; empty: as stored
  // The game lays out for landscape only: a narrower window letterboxes it (Screen::SetWindowSize).
  bool landscapeOnly = false;
};

// Parses playbox's options; false (with a message) on a bad command line. help is set for --help.
bool ParseDesktopOptions(int argc, char** argv, DesktopOptions& out, std::string& error, bool& help);
const char* DesktopUsage();

// Runs the game: a resizable window (landscape by default) on real time, or headless. Without a display
// the window goes to SDL's offscreen driver. Returns the process exit code: 0, 1 for a failed
// expectation or a scene that does not load, 2 for a bad script.
// beforeStart runs once the engine exists, before the first scene loads (game set-up).
int RunDesktop(const DesktopOptions& options, const std::function<void(Engine&)>& beforeStart = {});

}  // namespace engine
