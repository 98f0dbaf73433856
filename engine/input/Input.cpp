/*
 * Turns queued platform events into a per-frame snapshot of mouse, finger and key state that game
 * code polls. InputDriver calls only append to the current engine's queue; on the Input step
 * ApplyInputEvents drops the last frame's one-frame marks, replays the queue in order and then
 * derives the primary button that fingers emulate. The Input getters read that snapshot without
 * altering it, so their answers hold until the queue is next applied. One press counter, shared by
 * mouse and fingers, tells each press from the next.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/Text.h"
#include "engine/base/Runtime.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputState.h"
#include "engine/render/Rendering.h"

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);

// Indexed by KeyCode, so the order must follow the enum; a new key needs its name at the same
// place.
const std::array<std::string_view, kKeys>& Names() {
  static const std::array<std::string_view, kKeys> n = {
      "None", "Escape", "Space", "Return", "Backspace", "Tab", "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
      "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
      "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7",
      "Alpha8", "Alpha9"};
  return n;
}

int K(KeyCode k) { return static_cast<int>(k); }
// None and Count are no keys: this keeps them, and values outside the enum, from indexing the key
// arrays.
bool ValidKey(KeyCode k) { return K(k) > 0 && K(k) < kKeys; }

void Queue(const InputEvent& e) { CurrentInput().queue.push_back(e); }

// The flag to test comes as a member pointer, so one loop serves both began and ended.
bool AnyFinger(bool InputState::Finger::*step) {
  for (const auto& f : CurrentInput().fingers)
    if (f.*step) return true;
  return false;
}

// Skips entries that ended this frame, so a finger that lifts and lands again before the next
// frame gets a second entry instead of reviving the first.
InputState::Finger* FindFinger(InputState& s, int id) {
  for (auto& f : s.fingers)
    if (f.id == id && !f.ended) return &f;
  return nullptr;
}

}  // namespace

InputState& CurrentInput() { return Runtime::Current().Service<InputState>(); }

// Case and surrounding blanks do not matter. Aliases come first, then a lone digit is offset from
// Alpha0 ("7" gives Alpha7), then the table is searched from 1, so "none" ends as None just like
// an unknown name.
KeyCode KeyCodeFromName(std::string_view name) {
  std::string n = ToLowerAscii(Trim(name));
  if (n == "back" || n == "esc") return KeyCode::Escape;
  if (n == "enter") return KeyCode::Return;
  if (n == "up") return KeyCode::UpArrow;
  if (n == "down") return KeyCode::DownArrow;
  if (n == "left") return KeyCode::LeftArrow;
  if (n == "right") return KeyCode::RightArrow;
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<KeyCode>(K(KeyCode::Alpha0) + (n[0] - '0'));
  for (int i = 1; i < kKeys; ++i)
    if (ToLowerAscii(Names()[static_cast<size_t>(i)]) == n) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) { return ValidKey(key) ? Names()[static_cast<size_t>(K(key))] : "None"; }

// Builds this frame's state from the last one and the queued events. A press and a release queued
// together leave both the down and the up mark set, with held false.
void ApplyInputEvents(InputState& s) {
  for (auto& d : s.mouseDown) d = false;
  for (auto& u : s.mouseUp) u = false;
  for (int i = 0; i < kKeys; ++i) s.keyDown[i] = s.keyUp[i] = false;
  s.anyKeyDown = false;
  s.scrollDelta = {};
  // A lifted finger stays listed for the frame of its lift. One call later its last position and
  // press move to lifted, where GetPointer still finds them, so this must come before the erase.
  for (const auto& f : s.fingers)
    if (f.ended) s.lifted[f.id] = {f.position, f.press};
  std::erase_if(s.fingers, [](const InputState::Finger& f) { return f.ended; });
  for (auto& f : s.fingers) {
    f.began = false;
    f.delta = {};
    f.phase = TouchPhase::Stationary;
  }
  // Read after the lifted fingers went and before new ones land: whether a finger was already down
  // when this frame began.
  bool hadFingers = !s.fingers.empty();
  std::swap(s.queue, s.applying);
  s.queue.clear();
  for (const InputEvent& e : s.applying) {
    switch (e.kind) {
      case InputEvent::MouseMove: s.mousePosition = e.position; break;
      case InputEvent::MouseButton:
        if (e.index < 0 || e.index > 2) break;
        s.mousePosition = e.position;
        // Only a change from up to down is a press, so a repeated down event takes no new number.
        if (e.down && !s.mouseHeld[e.index]) {
          s.mouseDown[e.index] = true;
          if (e.index == 0) s.mousePress = ++s.presses;
        }
        if (!e.down && s.mouseHeld[e.index]) s.mouseUp[e.index] = true;
        s.mouseHeld[e.index] = e.down;
        break;
      // Scroll events within one frame add up; their delta travels in the position field.
      case InputEvent::MouseScroll: s.scrollDelta += e.position; break;
      case InputEvent::TouchDown: {
        // A second down for a finger already held counts as a move and keeps its press number.
        if (auto* f = FindFinger(s, e.index)) {
          f->delta += e.position - f->position;
          f->position = e.position;
          break;
        }
        // Past the limit the touch is dropped, and its later moves and lift find no finger and do
        // nothing. Fingers that ended this frame still count here.
        if (static_cast<int>(s.fingers.size()) >= Input::kMaxTouches) break;
        InputState::Finger f;
        f.id = e.index;
        f.position = e.position;
        f.began = true;
        f.phase = TouchPhase::Began;
        f.press = ++s.presses;
        s.fingers.push_back(f);
        break;
      }
      case InputEvent::TouchMove:
        if (auto* f = FindFinger(s, e.index)) {
          f->delta += e.position - f->position;
          f->position = e.position;
          // A finger that lands and moves within one frame stays Began, so readers of the phase do
          // not miss the landing.
          if (!f->began) f->phase = TouchPhase::Moved;
        }
        break;
      case InputEvent::TouchUp:
      case InputEvent::TouchCancel:
        if (auto* f = FindFinger(s, e.index)) {
          // A cancel carries no position, so the finger keeps the last one it had.
          if (e.kind == InputEvent::TouchUp) {
            f->delta += e.position - f->position;
            f->position = e.position;
          }
          f->ended = true;
          f->phase = e.kind == InputEvent::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        break;
      case InputEvent::KeyDown:
        if (!ValidKey(e.key)) break;
        // Repeated downs of a held key raise no new keyDown.
        if (!s.keyHeld[K(e.key)]) {
          s.keyDown[K(e.key)] = true;
          s.anyKeyDown = true;
        }
        s.keyHeld[K(e.key)] = true;
        break;
      case InputEvent::KeyUp:
        if (!ValidKey(e.key)) break;
        if (s.keyHeld[K(e.key)]) s.keyUp[K(e.key)] = true;
        s.keyHeld[K(e.key)] = false;
        break;
      case InputEvent::ReleaseAll:
        for (int b = 0; b < 3; ++b) {
          if (s.mouseHeld[b]) s.mouseUp[b] = true;
          s.mouseHeld[b] = false;
        }
        for (auto& f : s.fingers)
          if (!f.ended) {
            f.ended = true;
            f.phase = TouchPhase::Canceled;
          }
        for (int k = 0; k < kKeys; ++k) {
          if (s.keyHeld[k]) s.keyUp[k] = true;
          s.keyHeld[k] = false;
        }
        break;
    }
  }
  s.applying.clear();
  // The fingers drive the primary button: held while any is down, pressed when the first goes down.
  bool anyDown = false;
  for (auto& f : s.fingers)
    if (!f.ended) anyDown = true;
  bool anyBegan = false;
  for (auto& f : s.fingers)
    if (f.began) anyBegan = true;
  // If one finger rests from an earlier frame and a second lands, hadFingers is true and no new
  // down shows. A tap that lands and lifts within one frame gives down and up together, with held
  // false.
  s.emulatedDown = !hadFingers && anyBegan;
  s.emulatedUp = (hadFingers || anyBegan) && !anyDown;
  s.emulatedHeld = anyDown;
}

bool Input::GetMouseButton(int button) {
  InputState& s = CurrentInput();
  if (button < 0 || button > 2) return false;
  return s.mouseHeld[button] || (button == 0 && s.emulatedHeld);
}

bool Input::GetMouseButtonDown(int button) {
  InputState& s = CurrentInput();
  if (button < 0 || button > 2) return false;
  return s.mouseDown[button] || (button == 0 && s.emulatedDown);
}

bool Input::GetMouseButtonUp(int button) {
  InputState& s = CurrentInput();
  if (button < 0 || button > 2) return false;
  return s.mouseUp[button] || (button == 0 && s.emulatedUp);
}

Vec3 Input::MousePosition() {
  InputState& s = CurrentInput();
  // A finger that lifted this frame is still listed, so with a single finger the position read
  // along with the button's up is where it left.
  if (!s.fingers.empty()) return Vec3(s.fingers.front().position);
  return Vec3(s.mousePosition);
}

Vec2 Input::MouseScrollDelta() { return CurrentInput().scrollDelta; }

int Input::TouchCount() { return static_cast<int>(CurrentInput().fingers.size()); }

Touch Input::GetTouch(int index) {
  InputState& s = CurrentInput();
  if (index < 0 || index >= static_cast<int>(s.fingers.size())) return {};
  const auto& f = s.fingers[static_cast<size_t>(index)];
  return {f.id, f.position, f.delta, f.phase};
}

// The mouse id reads the real button only, not what fingers emulate. A finger is sought in the
// list, then among the lifted; an id in neither keeps press 0 and every flag false.
PointerState Input::GetPointer(int id) {
  InputState& s = CurrentInput();
  PointerState p;
  p.id = id;
  if (id == kMouse) {
    p.press = s.mousePress;
    p.held = s.mouseHeld[0];
    p.down = s.mouseDown[0];
    p.up = s.mouseUp[0];
    p.position = Vec3(s.mousePosition);
    return p;
  }
  // The latest entry of the id: a finger lifted and down again within one frame has two.
  for (auto it = s.fingers.rbegin(); it != s.fingers.rend(); ++it) {
    if (it->id != id) continue;
    p.press = it->press;
    p.held = !it->ended;
    p.down = it->began;
    p.up = it->ended;
    p.position = Vec3(it->position);
    return p;
  }
  if (auto it = s.lifted.find(id); it != s.lifted.end()) {
    p.press = it->second.press;
    p.position = Vec3(it->second.position);
  }
  return p;
}

std::vector<PointerState> Input::Pointers() {
  InputState& s = CurrentInput();
  std::vector<PointerState> out;
  // mouseDown needs no test: a press this frame either still holds the button or was released
  // again, which set mouseUp.
  if (s.mouseHeld[0] || s.mouseUp[0]) out.push_back(GetPointer(kMouse));
  for (const auto& f : s.fingers)
    out.push_back({f.id, f.press, !f.ended, f.began, f.ended, Vec3(f.position)});
  return out;
}

// Press numbers grow over all pointers, so the largest one held is the latest: a mouse held since
// press 4 and a finger since press 6 give the finger.
PointerPress Input::LatestPress() {
  InputState& s = CurrentInput();
  PointerPress latest;
  if (s.mouseHeld[0]) latest = {kMouse, s.mousePress};
  for (const auto& f : s.fingers)
    if (!f.ended && f.press > latest.press) latest = {f.id, f.press};
  return latest;
}

bool Input::AnyPointerDown() { return CurrentInput().mouseDown[0] || AnyFinger(&InputState::Finger::began); }
bool Input::AnyPointerUp() { return CurrentInput().mouseUp[0] || AnyFinger(&InputState::Finger::ended); }

bool Input::GetKey(KeyCode key) { return ValidKey(key) && CurrentInput().keyHeld[K(key)]; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && CurrentInput().keyDown[K(key)]; }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && CurrentInput().keyUp[K(key)]; }

// Starts past None. Of the pointers only the primary button or a finger counts.
bool Input::AnyKey() {
  InputState& s = CurrentInput();
  for (int k = 1; k < kKeys; ++k)
    if (s.keyHeld[k]) return true;
  return s.mouseHeld[0] || s.emulatedHeld;
}

bool Input::AnyKeyDown() { return CurrentInput().anyKeyDown || Input::GetMouseButtonDown(0); }

void InputDriver::MouseMove(Vec2 p) { Queue({InputEvent::MouseMove, 0, false, p, KeyCode::None}); }
void InputDriver::MouseButton(int button, bool down, Vec2 p) {
  Queue({InputEvent::MouseButton, button, down, p, KeyCode::None});
}
void InputDriver::MouseScroll(Vec2 d) { Queue({InputEvent::MouseScroll, 0, false, d, KeyCode::None}); }
void InputDriver::TouchDown(int finger, Vec2 p) { Queue({InputEvent::TouchDown, finger, true, p, KeyCode::None}); }
void InputDriver::TouchMove(int finger, Vec2 p) { Queue({InputEvent::TouchMove, finger, true, p, KeyCode::None}); }
void InputDriver::TouchUp(int finger, Vec2 p) { Queue({InputEvent::TouchUp, finger, false, p, KeyCode::None}); }
void InputDriver::TouchCancel(int finger) { Queue({InputEvent::TouchCancel, finger, false, {}, KeyCode::None}); }
void InputDriver::KeyDown(KeyCode key) { Queue({InputEvent::KeyDown, 0, true, {}, key}); }
void InputDriver::KeyUp(KeyCode key) { Queue({InputEvent::KeyUp, 0, false, {}, key}); }
void InputDriver::ReleaseAll() { Queue({InputEvent::ReleaseAll, 0, false, {}, KeyCode::None}); }

void InstallInputModule() {
  InstallRenderModule();
  Runtime::AddModuleInstaller("engine.input", [](Runtime& e) {
    // The hooks capture nothing and look up the current engine when they run, so they never act on
    // another engine's state.
    e.AddHook(FrameStep::Input, [] { ApplyInputEvents(CurrentInput()); });
    e.AddHook(FrameStep::Events, [] { ProcessPointerEvents(); });
  });
}

}  // namespace engine
