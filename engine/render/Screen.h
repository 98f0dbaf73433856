#pragma once
#include "engine/base/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen the game draws to: its size in pixels, orientation and safe area.
class Screen {
 public:
  static int Width();
  static int Height();
  // Changes the size (window resize, tests); canvases lay out again.
  static void SetSize(int width, int height);
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation o);
  // In pixels, origin at the lower left; the whole screen unless a notch is simulated.
  static Rect SafeArea();
  static void SetSafeArea(Rect r);
  // Bumped on every size change, so layouts can notice.
  static uint64_t Revision();

  struct State {
    int width = 1334;
    int height = 750;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    Rect safeArea{};
    bool safeAreaSet = false;
    uint64_t revision = 1;
    bool initialized = false;
  };
};

}  // namespace engine
