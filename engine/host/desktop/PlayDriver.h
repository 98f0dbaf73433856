#pragma once
#include <map>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/input/Input.h"

namespace engine {

class SceneObject;

// Presses, moves and releases fingers (or the mouse, finger -1) and keys on the current engine through
// the same input path as the window. Events apply at the next frame; the caller steps frames.
class PlayDriver {
 public:
  static constexpr int kMouse = -1;

  // Where an object shows on screen: the centre of its rectangle through its canvas's camera, of its
  // sprite, or its position through the main camera. False when it is missing or inactive.
  static bool ScreenPointOf(const SceneObject* object, Vec2& out);
  // By path; logs one line when there is no such active object.
  static bool ScreenPointOf(std::string_view path, Vec2& out);

  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, int finger = 0);
  // Lifts at the current position.
  void Release(int finger = 0);
  bool IsDown(int finger = 0) const;
  Vec2 Position(int finger = 0) const;

  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);

 private:
  struct Finger {
    bool down = false;
    Vec2 position;
  };
  std::map<int, Finger> fingers_;
};

}  // namespace engine
