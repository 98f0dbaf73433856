/*
 * Keeps the size of the screen and of the window around it for the current engine, and converts
 * positions between the two. Size changes go through Resize, by way of Fit when a window has to be
 * letterboxed, and the revision moves there only if the screen's size really differs. The state
 * fills itself from the engine's options on first access, so no set-up call is needed.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/base/Runtime.h"

namespace engine {
namespace {
void Resize(Screen::State& s, int width, int height) {
  if (s.width == width && s.height == height) return;
  bool wasLandscape = s.width >= s.height;
  s.width = width;
  s.height = height;
  // Only a flip between wide and tall resets the orientation, so LandscapeRight set by hand
  // survives a resize from 1334 x 750 to 1000 x 700. A square counts as landscape.
  if (wasLandscape != (width >= height))
    s.orientation = width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  ++s.revision;
}

// The screen's size in a window of this size.
void Fit(Screen::State& s) {
  int w = s.windowWidth, h = s.windowHeight;
  // Narrower than 4:3 (w / h < 4 / 3): the band keeps the window's width.
  if (s.landscapeOnly && static_cast<int64_t>(w) * 3 < static_cast<int64_t>(h) * 4)
    h = std::max(1, static_cast<int>(static_cast<int64_t>(w) * 3 / 4));
  Resize(s, w, h);
}
Screen::State& S() {
  Runtime& e = Runtime::Current();
  Screen::State& s = e.Service<Screen::State>();
  if (!s.initialized) {
    s.initialized = true;
    s.width = s.windowWidth = std::max(1, e.GetOptions().screenWidth);
    s.height = s.windowHeight = std::max(1, e.GetOptions().screenHeight);
    s.landscapeOnly = e.GetOptions().landscapeOnly;
    Fit(s);
    // Width and height were assigned directly above, so Resize may have seen no change and left
    // the default orientation.
    s.orientation = s.width >= s.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  }
  return s;
}

}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }

void Screen::SetSize(int width, int height) {
  State& s = S();
  s.windowWidth = std::max(1, width);
  s.windowHeight = std::max(1, height);
  // Skips Fit: the size asked for stands even when landscapeOnly is on.
  Resize(s, s.windowWidth, s.windowHeight);
}

void Screen::SetWindowSize(int width, int height) {
  State& s = S();
  s.windowWidth = std::max(1, width);
  s.windowHeight = std::max(1, height);
  Fit(s);
}

int Screen::WindowWidth() { return S().windowWidth; }
int Screen::WindowHeight() { return S().windowHeight; }

void Screen::SetLandscapeOnly(bool on) {
  State& s = S();
  s.landscapeOnly = on;
  Fit(s);
}

bool Screen::LandscapeOnly() { return S().landscapeOnly; }

void Screen::SetFootStrip(std::function<int()> strip) { S().footStrip = std::move(strip); }

Rect Screen::AreaInWindow() {
  const State& s = S();
  const int x = (s.windowWidth - s.width) / 2;
  int y = (s.windowHeight - s.height) / 2;
  // The strip can lift the band only as far as the window's top. With 772 spare rows the middle is
  // 386; a strip of 500 gives 500, one of 900 gives 772.
  if (s.height < s.windowHeight && s.footStrip) y = std::max(y, std::min(s.footStrip(), s.windowHeight - s.height));
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(s.width), static_cast<float>(s.height)};
}

bool Screen::WindowToScreen(Vec2 window, Vec2& screen) {
  const Rect area = AreaInWindow();
  screen = {window.x - area.x, window.y - area.y};
  // The far edges belong to the bars. The result is written even when this returns false.
  return screen.x >= 0 && screen.y >= 0 && screen.x < area.width && screen.y < area.height;
}

ScreenOrientation Screen::Orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation o) {
  S().orientation = o;
  ++S().revision;
}

Rect Screen::SafeArea() {
  State& s = S();
  if (s.safeAreaSet) return s.safeArea;
  return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(Rect r) {
  State& s = S();
  s.safeArea = r;
  s.safeAreaSet = true;
  ++s.revision;
}

uint64_t Screen::Revision() { return S().revision; }

}  // namespace engine
