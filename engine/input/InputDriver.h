#pragma once
#include "engine/base/Math.h"
#include "engine/input/Input.h"

namespace engine {

// Feeds platform events into the current engine's input. Events queue and apply at the next frame's
// Input step, in order, so the window host, tests and scripts all go through the same path.
// Positions are screen pixels with the origin at the lower left.
class InputDriver {
 public:
  static void MouseMove(Vec2 position);
  static void MouseButton(int button, bool down, Vec2 position);
  static void MouseScroll(Vec2 delta);
  static void TouchDown(int finger, Vec2 position);
  static void TouchMove(int finger, Vec2 position);
  static void TouchUp(int finger, Vec2 position);
  static void TouchCancel(int finger);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  // Lifts every finger, button and key (the window lost focus).
  static void ReleaseAll();
};

// Installs the Input and Events steps and registers the input types; idempotent.
void InstallInputModule();

}  // namespace engine
