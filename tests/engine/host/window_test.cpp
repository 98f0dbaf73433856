#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/host/desktop/PlayHarness.h"
#include "engine/host/desktop/WindowPump.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

void Push(Uint32 type, int x, int y, Uint32 window) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = window;
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void PushFinger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 7;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

}  // namespace

// A landscape-only game in an upright window: its screen is the 4:3 band across the window's middle.
// Through the window's real event path a tap in the band lands where it shows, and a press on a bar
// above or below reaches nothing, nor does a finger that went down on a bar and slid into the band.
TEST(Letterbox, ATapOnABarReachesNothingAndOneInTheBandLandsWhereItShows) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("letterbox", 0, 0, 750, 1334, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    HarnessOptions options;
    options.screenWidth = 750;
    options.screenHeight = 1334;
    options.landscapeOnly = true;
    PlayHarness h(options);
    auto device = SdlRenderDevice::CreateForWindow(window);
    ASSERT_NE(device, nullptr);
    WindowPump pump(window);
    pump.SyncSize();
    EXPECT_EQ(Screen::Width(), 750);
    EXPECT_EQ(Screen::Height(), 562);
    // Over the screen, the screen's halves and buttons waiting just beyond its top and bottom edges
    // (where a press on a bar would land if it were let through).
    ASSERT_TRUE(h.LoadSceneText("Halves", R"({"objects": [{"id": 2, "name": "Canvas", "rect": {},
      "components": [{"Canvas": {"renderMode": "Overlay"}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}],
      "children": [
        {"name": "Top", "rect": {"anchors": [0, 0.5, 1, 1], "size": [0, 0]}, "components": [{"Image": {}}, {"Button": {}}]},
        {"name": "Bottom", "rect": {"anchors": [0, 0, 1, 0.5], "size": [0, 0]}, "components": [{"Image": {}}, {"Button": {}}]},
        {"name": "Above", "rect": {"anchors": [0, 1, 1, 1], "pivot": [0.5, 0], "size": [0, 400]}, "components": [{"Image": {}}, {"Button": {}}]},
        {"name": "Below", "rect": {"anchors": [0, 0, 1, 0], "pivot": [0.5, 1], "size": [0, 400]}, "components": [{"Image": {}}, {"Button": {}}]}]}]})"));
    int top = 0, bottom = 0, beyond = 0;
    h.Find("Canvas/Top")->GetComponent<Button>()->onClick.AddListener([&] { ++top; });
    h.Find("Canvas/Bottom")->GetComponent<Button>()->onClick.AddListener([&] { ++bottom; });
    for (const char* path : {"Canvas/Above", "Canvas/Below"})
      h.Find(path)->GetComponent<Button>()->onClick.AddListener([&] { ++beyond; });
    auto frame = [&] {
      ASSERT_TRUE(pump.Pump());
      h.Frame();
    };
    frame();
    const Uint32 id = SDL_GetWindowID(window);
    // The band spans window rows 386 to 947 from the top.
    struct Tap {
      const char* where;
      int y;
      int top, bottom;  // clicks expected after it
    };
    const Tap taps[] = {{"the top bar", 200, 0, 0},        {"the band's upper half", 450, 1, 0},
                        {"the band's lower half", 900, 1, 1}, {"the bottom bar", 1200, 1, 1},
                        {"the band's first row", 386, 2, 1},  {"just above the band", 385, 2, 1}};
    for (const Tap& t : taps) {
      SCOPED_TRACE(t.where);
      Push(SDL_MOUSEBUTTONDOWN, 375, t.y, id);
      frame();
      Push(SDL_MOUSEBUTTONUP, 375, t.y, id);
      frame();
      EXPECT_EQ(top, t.top);
      EXPECT_EQ(bottom, t.bottom);
      EXPECT_EQ(beyond, 0);
    }
    // A finger down on the bottom bar, slid up into the band and lifted there.
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.95f);
    frame();
    PushFinger(SDL_FINGERMOTION, 0.5f, 0.6f);
    frame();
    PushFinger(SDL_FINGERUP, 0.5f, 0.6f);
    frame();
    EXPECT_EQ(bottom, 1);
    // The same finger pressed in the band is followed.
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.6f);
    frame();
    PushFinger(SDL_FINGERUP, 0.5f, 0.6f);
    frame();
    EXPECT_EQ(bottom, 2);
    EXPECT_EQ(beyond, 0);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {

// A playbox child with its output on a pipe.
struct Child {
  pid_t pid = -1;
  int out = -1;
  std::string text;

  // Reads what comes until the text holds needle, the child's output ends, or the bound passes.
  bool ReadUntil(const std::string& needle, std::chrono::seconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (text.find(needle) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{out, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char buf[4096];
      const ssize_t n = read(out, buf, sizeof buf);
      if (n <= 0) return text.find(needle) != std::string::npos;
      text.append(buf, static_cast<size_t>(n));
    }
    return true;
  }
};

}  // namespace

// A window playing a long script ends promptly on SIGTERM and on SIGINT, as a failed run that says
// why, instead of playing on to the script's end.
TEST(QuitSignal, AWindowPlayingAScriptEndsOnTermAndInt) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("playbox-quit-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string script = (dir / "long.json").string(), shot = (dir / "started.png").string();
  std::ofstream(script) << R"([{"screenshot": ")" << shot << R"("}, {"wait": 3000}])";
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(sig));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    Child c;
    c.pid = fork();
    ASSERT_GE(c.pid, 0);
    if (c.pid == 0) {
      dup2(fds[1], 1);
      dup2(fds[1], 2);
      close(fds[0]);
      setenv("PLAYBOX_ASSETS", PLAYBOX_TEST_FIXTURES "/layout/assets", 1);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      // The window's video driver keeps memory to the end (the sanitizer build's leak check).
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      execl(PLAYBOX_EXE, PLAYBOX_EXE, "--scene", "Faults", "--data-dir", (dir / "data").c_str(), "--script",
            script.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    c.out = fds[0];
    ASSERT_TRUE(c.ReadUntil("script: saved", std::chrono::seconds(120))) << c.text;
    ASSERT_EQ(kill(c.pid, sig), 0);
    // The child's output ends as it exits; then it is reaped, within the same bound.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    c.ReadUntil("\x01never", std::chrono::seconds(60));
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(c.pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < bound)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done != c.pid) {
      kill(c.pid, SIGKILL);
      waitpid(c.pid, &status, 0);
      ADD_FAILURE() << "playbox played on after the signal:\n" << c.text;
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << c.text;
      EXPECT_EQ(WEXITSTATUS(status), 1) << c.text;
      EXPECT_NE(c.text.find("the run ended before the script did"), std::string::npos) << c.text;
    }
    close(c.out);
  }
  std::filesystem::remove_all(dir);
}
