#pragma once
#include <string_view>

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

// Pointer and key state for the current frame, polled by game code. Positions are screen pixels with
// the origin at the lower left. With fingers down, the first finger also drives the mouse state.
class Input {
 public:
  static constexpr int kMaxTouches = 10;

  // Button 0 is the primary button (or the first finger).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec3 MousePosition();
  static Vec2 MouseScrollDelta();

  static int TouchCount();
  // Touches in the order the fingers went down; an out-of-range index reads as an empty touch.
  static Touch GetTouch(int index);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();
  static bool AnyKeyDown();
};

}  // namespace engine
