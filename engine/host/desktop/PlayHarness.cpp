/*
 * Pairs each driver event with a frame, so the engine has stepped over it by the time the call
 * returns. The overloads taking a path resolve it to a point once and pass that to the overloads
 * taking a point; when it has no place on screen they return false, with no event sent and no
 * frame run.
 */
#include "engine/host/desktop/PlayHarness.h"

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIModule.h"

namespace engine {

void InstallPlayModules() {
  InstallUIModule();
  InstallSdlRendering();
}

bool SaveScreenPng(const std::string& path, std::string& error) {
  Texture shot(0, 0);
  if (!Rendering::ReadWindow(shot)) return error = "the screen cannot be read", false;
  return SavePng(shot, path, error);
}

// The comma expression installs the modules while the base's argument is being evaluated; the
// constructor's body would be too late, as the Harness base is built before it runs.
PlayHarness::PlayHarness(HarnessOptions options) : Harness((InstallPlayModules(), std::move(options))) {}

bool PlayHarness::Press(std::string_view path, int finger) {
  Vec2 p;
  if (!PlayDriver::ScreenPointOf(path, p)) return false;
  Press(p, finger);
  return true;
}

void PlayHarness::Press(Vec2 p, int finger) {
  driver_.Press(p, finger);
  Frame();
}

bool PlayHarness::MoveTo(std::string_view path, int finger) {
  Vec2 p;
  if (!PlayDriver::ScreenPointOf(path, p)) return false;
  MoveTo(p, finger);
  return true;
}

void PlayHarness::MoveTo(Vec2 p, int finger) {
  driver_.MoveTo(p, finger);
  Frame();
}

bool PlayHarness::DragTo(std::string_view path, int steps, int finger) {
  Vec2 p;
  if (!PlayDriver::ScreenPointOf(path, p)) return false;
  DragTo(p, steps, finger);
  return true;
}

// Starts from the finger's recorded position and moves in equal parts: from x 0 to 100 in 4 steps
// it visits 25, 50, 75 and 100. The last step has a factor of 1 and lands on the target; a count
// below 1 becomes a single jump.
void PlayHarness::DragTo(Vec2 target, int steps, int finger) {
  Vec2 from = driver_.Position(finger);
  if (steps < 1) steps = 1;
  for (int i = 1; i <= steps; ++i) MoveTo(Vec2::LerpUnclamped(from, target, static_cast<float>(i) / steps), finger);
}

void PlayHarness::Release(int finger) {
  driver_.Release(finger);
  Frame();
}

bool PlayHarness::Release(std::string_view path, int finger) {
  Vec2 p;
  if (!PlayDriver::ScreenPointOf(path, p)) return false;
  Release(p, finger);
  return true;
}

void PlayHarness::Release(Vec2 p, int finger) {
  // This move goes straight to the driver with no frame of its own, so the move and the lift share
  // the one frame that Release runs.
  if (!(driver_.Position(finger) == p)) driver_.MoveTo(p, finger);
  Release(finger);
}

bool PlayHarness::Tap(std::string_view path, int finger) {
  // A failed press returns before the release, leaving the finger as it was.
  if (!Press(path, finger)) return false;
  Release(finger);
  return true;
}

void PlayHarness::Tap(Vec2 p, int finger) {
  Press(p, finger);
  Release(finger);
}

void PlayHarness::KeyDown(KeyCode key) {
  driver_.KeyDown(key);
  Frame();
}

void PlayHarness::KeyUp(KeyCode key) {
  driver_.KeyUp(key);
  Frame();
}

void PlayHarness::KeyPress(KeyCode key) {
  KeyDown(key);
  KeyUp(key);
}

void PlayHarness::SetScreenSize(int width, int height) {
  Screen::SetWindowSize(width, height);
  Canvas::ForceUpdateCanvases();
}

Vec2 PlayHarness::ScreenPointOf(std::string_view path) {
  Vec2 p;
  // The result is dropped: for a path with no place on screen the caller gets a default Vec2, and
  // the driver logs why.
  PlayDriver::ScreenPointOf(path, p);
  return p;
}

bool PlayHarness::ReadFrame(Texture& out) { return Rendering::ReadScreen(out); }

bool PlayHarness::SaveFrame(const std::string& path) {
  std::string error;
  if (!SaveScreenPng(path, error)) {
    Log::Error("PlayHarness: " + error);
    return false;
  }
  return true;
}

}  // namespace engine
