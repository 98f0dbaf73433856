#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class KeyCode {
  None,
  Escape,  // also the Android back key
  Space, Return, Backspace, Tab,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Count,
};
// By name as scripts write it ("Escape", "Back", "W", "Space", "1"...); None when unknown.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// One press of one pointer: the mouse's primary button (id Input::kMouse) or a finger by its id, and
// the number of the press. Every press of any pointer takes the next number, so a finger that lifts
// and goes down again makes a new press.
struct PointerPress {
  int id = -1;
  uint64_t press = 0;  // 0: no press
};

// One pointer this frame.
struct PointerState {
  int id = -1;
  uint64_t press = 0;  // its latest press (0: none yet)
  bool held = false;   // down now
  bool down = false;   // went down this frame
  bool up = false;     // lifted or cancelled this frame
  Vec3 position;       // screen pixels; a finger that has lifted stays where it left
};

// Pointer and key state for the current frame, polled by game code. Positions are screen pixels with
// the origin at the lower left. With fingers down, the first finger also drives the mouse state; what
// follows one finger reads that pointer by id instead (GetPointer), so another finger resting on the
// screen changes nothing for it.
class Input {
 public:
  static constexpr int kMaxTouches = 10;
  static constexpr int kMouse = -1;

  // Button 0 is the primary button (or the first finger).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec3 MousePosition();
  static Vec2 MouseScrollDelta();

  static int TouchCount();
  // Touches in the order the fingers went down; an out-of-range index reads as an empty touch.
  static Touch GetTouch(int index);

  // A pointer by id (kMouse or a finger's id); one never seen reads as up, with no press.
  static PointerState GetPointer(int id);
  // The pointers down or lifted this frame: the mouse's primary button, then the fingers in the order
  // they went down.
  static std::vector<PointerState> Pointers();
  // The press of the pointer held down that went down last; none (press 0) when none is held.
  static PointerPress LatestPress();
  // Whether any pointer went down, or any lifted, this frame.
  static bool AnyPointerDown();
  static bool AnyPointerUp();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();
  static bool AnyKeyDown();
};

}  // namespace engine
