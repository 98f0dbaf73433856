#pragma once
#include <map>

#include <SDL.h>

#include "engine/base/Math.h"

namespace engine {

// The window's events into the current engine's input. Points go from the window to the screen
// through its place in the window (Screen::AreaInWindow): a press on a letterbox bar reaches nothing,
// and a finger or button that went down there is not followed. The window follows a size set by the
// game or a script.
class WindowPump {
 public:
  explicit WindowPump(SDL_Window* window) : window_(window) {}

  // Takes the events waiting; false once the window was closed or the process asked to quit (SDL
  // turns SIGINT and SIGTERM into a quit event).
  bool Pump();
  // The screen's window from the renderer's size in pixels.
  void SyncSize();

 private:
  // Window coordinates (top-left origin, points) to window pixels (lower-left origin).
  Vec2 ToWindowPixels(float x, float y) const;
  void Mouse(const SDL_Event& e);
  void Finger(const SDL_TouchFingerEvent& f, Uint32 type);

  SDL_Window* window_;
  struct {
    int x = 0, y = 0;
  } synced_;
  std::map<SDL_FingerID, int> fingers_;
  int mouseButtonsDown_ = 0;  // buttons that went down on the screen, as bits
};

}  // namespace engine
