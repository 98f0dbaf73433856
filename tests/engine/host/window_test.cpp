#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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
#if defined(__SANITIZE_ADDRESS__)
  // The window's video driver keeps memory in system libraries to the end of the process.
  __lsan_disable();
#endif
  const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  SDL_Window* window = video ? SDL_CreateWindow("letterbox", 0, 0, 750, 1334, 0) : nullptr;
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
  ASSERT_TRUE(video) << SDL_GetError();
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    HarnessOptions options;
    options.screenWidth = 750;
    options.screenHeight = 1334;
    options.landscapeOnly = true;
    PlayHarness h(options);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    auto device = SdlRenderDevice::CreateForWindow(window);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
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
