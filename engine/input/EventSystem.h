#pragma once
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/Raycaster.h"

namespace engine {

// Routes pointer steps each frame: ray tests through every registered raycaster, then press, release,
// click, drag and enter/exit steps to the handling components (see PointerEvents.h).
class EventSystem {
 public:
  // Pixels the pointer must move from the press before a drag begins.
  static float DragThreshold();
  static void SetDragThreshold(float pixels);
  // Switches pointer steps off (and on) for the current engine.
  static void SetEnabled(bool on);
  static bool Enabled();

  // Every hit under the screen point, topmost first.
  static void RaycastAll(Vec2 screen, std::vector<RaycastHit>& out);
  // Whether the pointer (-1 the mouse, else a finger) is over an object a raycaster hit.
  static bool IsPointerOverObject(int pointerId = -1);
  // The live data of a pointer, or none when it is not tracked.
  static const PointerEventData* Pointer(int pointerId);
  // Ends every press and drag at once (a scene change); hovered objects get their exits.
  static void CancelAll();

  // The press a step belongs to: while the steps of a pointer are sent, that pointer's press (so a
  // press listener that sees no event data still knows the finger that pressed); else one lent by an
  // ActingAs scope; else none (press 0).
  static PointerPress ActingPointer();
  // Lends a press to what runs while the scope lives: what something started by that press starts in
  // turn (a copy pulled out at a swipe, a tool handed over) belongs to the same finger.
  class ActingAs {
   public:
    explicit ActingAs(PointerPress press);
    ~ActingAs();
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;

   private:
    PointerPress previous_;
  };
};

}  // namespace engine
