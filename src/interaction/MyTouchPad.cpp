/*
 * Turns rubbing while pressed into spaced touch events.
 */
#include "src/interaction/MyTouchPad.h"

#include "engine/input/Input.h"
#include "engine/time/Clock.h"

void MyTouchPad::OnPress(PointerEventData&) { startCheck = true; }

void MyTouchPad::OnRelease(PointerEventData&) { startCheck = false; }

void MyTouchPad::OnFrame() {
  if (!startCheck) return;
  float now = static_cast<float>(Clock::Time());
  Vec3 pos = Input::MousePosition();
  // Both limits must be passed: with the defaults, a move of 4 after a full second raises nothing.
  // Time and distance count from the last event, not from the press.
  if (now - lastCheckTime > checkTimeInterval && Vec3::Distance(pos, lastTouchPos) > checkDistanceInterval) {
    touchEvent.Invoke();
    lastTouchPos = pos;
    lastCheckTime = now;
  }
}
