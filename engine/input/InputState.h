#pragma once
// The input module's per-engine state (internal to engine/input).
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/Raycaster.h"

namespace engine {

struct InputEvent {
  enum Kind { MouseMove, MouseButton, MouseScroll, TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, ReleaseAll };
  Kind kind = MouseMove;
  int index = 0;  // button or finger
  bool down = false;
  Vec2 position;
  KeyCode key = KeyCode::None;
};

struct InputState {
  std::vector<InputEvent> queue, applying;

  Vec2 mousePosition;
  bool mouseHeld[3] = {}, mouseDown[3] = {}, mouseUp[3] = {};
  uint64_t presses = 0;     // the number the last press of any pointer took
  uint64_t mousePress = 0;  // the primary button's latest press
  Vec2 scrollDelta;

  struct Finger {
    int id = 0;
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
    bool began = false;  // this frame
    bool ended = false;  // this frame (lifted or cancelled)
    uint64_t press = 0;
  };
  std::vector<Finger> fingers;  // in the order they went down
  // Where each finger was last, and its last press, once it has lifted.
  struct Lifted {
    Vec2 position;
    uint64_t press = 0;
  };
  std::unordered_map<int, Lifted> lifted;
  bool emulatedHeld = false, emulatedDown = false, emulatedUp = false;

  bool keyHeld[static_cast<int>(KeyCode::Count)] = {};
  bool keyDown[static_cast<int>(KeyCode::Count)] = {};
  bool keyUp[static_cast<int>(KeyCode::Count)] = {};
  bool anyKeyDown = false;
};

struct EventState {
  bool enabled = true;
  // The press whose step is being sent, or one lent by EventSystem::ActingAs; none outside.
  PointerPress acting;
  float dragThreshold = 10;
  std::vector<std::shared_ptr<Raycaster>> raycasters;
  std::vector<RaycastHit> hits;
  std::unordered_map<int, std::unique_ptr<PointerEventData>> pointers;
  std::vector<int> finished;
};

InputState& CurrentInput();
EventState& CurrentEvents();
void ApplyInputEvents(InputState& s);
void ProcessPointerEvents();

}  // namespace engine
