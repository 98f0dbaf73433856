#pragma once
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "src/core/EngineUse.h"

// The finger (or the mouse) that took a thing, until that finger lifts. Whatever follows, rubs,
// traces, pours or turns asks its holder where the finger is and whether it is still down, so a second
// finger, resting or moving, never takes, moves, drops or finishes what another holds. A finger that
// lifts and goes down again makes a new press, which the holder does not follow.
class HeldPointer {
 public:
  // The press whose step runs now: the finger that pressed (EventSystem::ActingPointer); outside a
  // step, the finger at work that went down last (a palm that rests on nothing is never taken).
  void Take();
  void Take(PointerPress press);
  void Take(const PointerEventData& data) { Take(PointerPress{data.pointerId, data.press}); }
  // A pointer that went down this frame, when none is held now; whether it took one.
  bool TakeNewPress();
  void Drop() { taken_ = false; }

  bool Taken() const { return taken_; }
  // Taken, and that press still down.
  bool Held() const;
  // Taken, and that press has ended (this frame or earlier).
  bool Lifted() const { return taken_ && !Held(); }
  // Taken, and that press ended this frame.
  bool WentUp() const;
  // Where the finger is (where it left, once lifted), in screen pixels and in the world of the main camera.
  Vec3 Screen() const;
  Vec3 World() const;
  PointerPress Press() const { return press_; }

  // While the scope lives, what is started takes this finger (a copy pulled out, a tool handed over).
  EventSystem::ActingAs Lend() const { return EventSystem::ActingAs(press_); }

 private:
  PointerPress press_;
  bool taken_ = false;
};

// Whether a finger is at work: held down on something that takes it (a press, a drag), or taken by a
// holder. A palm resting on the background is not.
bool AnyPointerAtWork();
