#pragma once
#include <string>
#include <string_view>

#include "engine/host/Harness.h"
#include "engine/host/desktop/PlayDriver.h"

namespace engine {

class Texture;

// The headless test host with hands and eyes: presses, drags and releases at scene objects (by path)
// or screen points through the real event path, keys, screen sizes, and frames saved as PNG with the
// window's drawing code. Installs the UI, input and drawing modules before its engine starts.
// Press, MoveTo, Release and the key steps each run one frame; DragTo runs one frame per step.
class PlayHarness : public Harness {
 public:
  explicit PlayHarness(HarnessOptions options = {});

  bool Press(std::string_view path, int finger = 0);
  void Press(Vec2 point, int finger = 0);
  bool MoveTo(std::string_view path, int finger = 0);
  void MoveTo(Vec2 point, int finger = 0);
  bool DragTo(std::string_view path, int steps = 10, int finger = 0);
  void DragTo(Vec2 point, int steps = 10, int finger = 0);
  void Release(int finger = 0);
  bool Release(std::string_view path, int finger = 0);
  void Release(Vec2 point, int finger = 0);
  // Press, then release a frame later.
  bool Tap(std::string_view path, int finger = 0);
  void Tap(Vec2 point, int finger = 0);

  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Down, a frame, up, a frame.
  void KeyPress(KeyCode key);

  // The window's size, as a resize of the window: a landscape-only game in a narrower window is
  // letterboxed (HarnessOptions::landscapeOnly). Takes effect at once; canvases lay out again.
  void SetScreenSize(int width, int height);
  Vec2 ScreenPointOf(std::string_view path);

  // The screen drawn now (without letterbox bars).
  bool ReadFrame(Texture& out);
  // The window drawn now, letterbox bars included.
  bool SaveFrame(const std::string& path);

  PlayDriver& Driver() { return driver_; }

 private:
  PlayDriver driver_;
};

// Installs what PlayHarness and playbox need (UI, input, drawing with the SDL backend); idempotent.
void InstallPlayModules();

// The window drawn now (the screen, and the letterbox bars where it has them), saved as PNG; false,
// with the reason, when it cannot be read or written.
bool SaveScreenPng(const std::string& path, std::string& error);

}  // namespace engine
