/*
 * Drains SDL's event queue into InputDriver and keeps the window and Screen at one size. Positions
 * become window pixels first and screen points after that, and Screen::WindowToScreen tells
 * whether they lie on the screen. mouseButtonsDown_ and fingers_ remember the presses that began
 * there, which decides whether later moves and releases are passed on. synced_ is the size last
 * agreed on, so a differing Screen size means that the program changed it.
 */
#include "engine/host/desktop/WindowPump.h"

#include "engine/input/InputDriver.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Letters and digits go by offset, SDLK_c being A + 2, so KeyCode must keep A to Z and Alpha0 to
// Alpha9 in unbroken runs. Pump drops keys that give None.
KeyCode MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

}  // namespace

bool WindowPump::Pump() {
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      // The loop goes on after a quit, so the events queued behind it are still delivered.
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncSize();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Releases may not reach a window without focus, so all input is let go now. With both
          // records emptied, a late button or finger release is ignored.
          InputDriver::ReleaseAll();
          mouseButtonsDown_ = 0;
          fingers_.clear();
        }
        break;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: Mouse(e); break;
      case SDL_MOUSEWHEEL: InputDriver::MouseScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: Finger(e.tfinger, e.type); break;
      case SDL_KEYDOWN:
        // SDL repeats the down event while a key is held; only the first one counts as a press.
        if (!e.key.repeat)
          if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) InputDriver::KeyDown(k);
        break;
      case SDL_KEYUP:
        if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) InputDriver::KeyUp(k);
        break;
      default: break;
    }
  }
  // A size set by the game or a script resizes the window.
  if (Screen::WindowWidth() != synced_.x || Screen::WindowHeight() != synced_.y) {
    // Runs after the events, when SyncSize has already recorded a resize by the user, so that one
    // is not sent back to the window.
    SDL_SetWindowSize(window_, Screen::WindowWidth(), Screen::WindowHeight());
    synced_ = {Screen::WindowWidth(), Screen::WindowHeight()};
  }
  return open;
}

void WindowPump::SyncSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &w, &h);
  // With no renderer the size stays 0, and the last good one is kept.
  if (w <= 0 || h <= 0) return;
  Screen::SetWindowSize(w, h);
  synced_ = {w, h};
}

// Scales points to pixels and turns y over. In a window of 800 x 600 points with 1600 x 1200
// pixels, (100, 150) becomes (200, 900).
Vec2 WindowPump::ToWindowPixels(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float sx = static_cast<float>(Screen::WindowWidth()) / static_cast<float>(std::max(1, ww));
  const float sy = static_cast<float>(Screen::WindowHeight()) / static_cast<float>(std::max(1, wh));
  return {x * sx, static_cast<float>(Screen::WindowHeight()) - y * sy};
}

void WindowPump::Mouse(const SDL_Event& e) {
  const bool motion = e.type == SDL_MOUSEMOTION;
  // SDL also reports touches as mouse events; Finger handles those, and taking both would count a
  // touch twice.
  if ((motion ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) return;
  Vec2 screen;
  // A mouse position names a pixel: its centre.
  const bool on = Screen::WindowToScreen(
      motion ? ToWindowPixels(static_cast<float>(e.motion.x) + 0.5f, static_cast<float>(e.motion.y) + 0.5f)
             : ToWindowPixels(static_cast<float>(e.button.x) + 0.5f, static_cast<float>(e.button.y) + 0.5f),
      screen);
  if (motion) {
    // Over a bar the pointer is gone unless a button that went down on the screen drags it there.
    if (on || mouseButtonsDown_) InputDriver::MouseMove(screen);
    return;
  }
  const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    if (!on) return;
    mouseButtonsDown_ |= 1 << b;
    InputDriver::MouseButton(b, true, screen);
    return;
  }
  // A release counts wherever it happens, even over a bar, as long as its press was on the screen.
  if (!(mouseButtonsDown_ & (1 << b))) return;
  mouseButtonsDown_ &= ~(1 << b);
  InputDriver::MouseButton(b, false, screen);
}

void WindowPump::Finger(const SDL_TouchFingerEvent& f, Uint32 type) {
  Vec2 screen;
  const bool on = Screen::WindowToScreen(
      {f.x * static_cast<float>(Screen::WindowWidth()), (1.0f - f.y) * static_cast<float>(Screen::WindowHeight())},
      screen);
  int id;
  auto it = fingers_.find(f.fingerId);
  if (it != fingers_.end()) {
    id = it->second;
  } else {
    // A finger that went down on a bar, or whose press was missed, is not followed.
    if (type != SDL_FINGERDOWN || !on) return;
    // Takes the lowest number not in use: with 0 and 2 taken, the new finger is 1. SDL's own ids
    // can be any value.
    id = 0;
    for (bool taken = true; taken; ++id) {
      taken = false;
      for (auto& [k, v] : fingers_) taken = taken || v == id;
      if (!taken) break;
    }
    fingers_[f.fingerId] = id;
  }
  if (type == SDL_FINGERDOWN) InputDriver::TouchDown(id, screen);
  if (type == SDL_FINGERMOTION) InputDriver::TouchMove(id, screen);
  if (type == SDL_FINGERUP) {
    InputDriver::TouchUp(id, screen);
    // Erased after TouchUp, which frees the number for the next finger.
    fingers_.erase(f.fingerId);
  }
}

}  // namespace engine
