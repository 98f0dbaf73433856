#pragma once
#include <functional>

#include "engine/base/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen the game draws to: its size in pixels, orientation and safe area, and where it lies in
// the window that shows it.
class Screen {
 public:
  static int Width();
  static int Height();
  // Changes the size (tests); the window takes the same size. Canvases lay out again.
  static void SetSize(int width, int height);
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation o);
  // In pixels, origin at the lower left; the whole screen unless a notch is simulated.
  static Rect SafeArea();
  static void SetSafeArea(Rect r);
  // Bumped on every size change, so layouts can notice.
  static uint64_t Revision();

  // The window (or the device's display) the screen is shown in. A game laid out for landscape only
  // is shown whole in a window narrower than 4:3: the screen is then the widest 4:3 band across the
  // window's middle, and the bars above and below it are black and take no touches. Otherwise the
  // screen is the whole window.
  static void SetWindowSize(int width, int height);
  static int WindowWidth();
  static int WindowHeight();
  static void SetLandscapeOnly(bool on);
  static bool LandscapeOnly();
  // The strip at the window's foot that the device keeps for its banner, in window pixels (the layer
  // that shows the banner fills it in): a letterboxed band stands clear above it where the window has
  // the room, whether the banner shows or not, so the band does not jump when it comes.
  static void SetFootStrip(std::function<int()> strip);
  // The screen's place in the window, in window pixels from its lower left: in the window's middle, or
  // as far above it as the foot strip asks.
  static Rect AreaInWindow();
  // A window pixel (lower-left origin) as a screen pixel; false when it lies on a bar.
  static bool WindowToScreen(Vec2 window, Vec2& screen);

  struct State {
    int width = 1334;
    int height = 750;
    int windowWidth = 1334;
    int windowHeight = 750;
    bool landscapeOnly = false;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    Rect safeArea{};
    bool safeAreaSet = false;
    uint64_t revision = 1;
    bool initialized = false;
    std::function<int()> footStrip;
  };
};

}  // namespace engine
