#include "engine/render/Screen.h"

#include "engine/base/Runtime.h"

namespace engine {
namespace {
Screen::State& S() {
  Runtime& e = Runtime::Current();
  Screen::State& s = e.Service<Screen::State>();
  if (!s.initialized) {
    s.initialized = true;
    s.width = e.GetOptions().screenWidth;
    s.height = e.GetOptions().screenHeight;
    s.orientation = s.width >= s.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  }
  return s;
}
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }

void Screen::SetSize(int width, int height) {
  State& s = S();
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  if (s.width == width && s.height == height) return;
  bool wasLandscape = s.width >= s.height;
  s.width = width;
  s.height = height;
  if (wasLandscape != (width >= height))
    s.orientation = width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  ++s.revision;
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
