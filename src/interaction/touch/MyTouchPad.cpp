/*
 * Turns rubbing into spaced events: a press starts the checks, each frame compares the finger with
 * the last event, and a release stops them.
 */
#include "src/interaction/touch/MyTouchPad.h"

#include "engine/time/Clock.h"

void MyTouchPad::OnPress(PointerEventData& data) {
  startCheck = true;
  finger_.Take(data);
}

void MyTouchPad::OnRelease(PointerEventData&) { startCheck = false; }

void MyTouchPad::OnFrame() {
  if (!startCheck) return;
  float now = static_cast<float>(Clock::Time());
  Vec3 pos = finger_.Screen();
  // Both limits must be exceeded. The reference moves only on an event, so slow steps add up: with
  // a limit of 5, two steps of 3 in one direction fire.
  if (now - lastCheckTime > checkTimeInterval && Vec3::Distance(pos, lastTouchPos) > checkDistanceInterval) {
    touchEvent.Invoke();
    lastTouchPos = pos;
    lastCheckTime = now;
  }
}

void MyTouchPad::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MyTouchPad>("MyTouchPad")
      .Field("touchEvent", &MyTouchPad::touchEvent)
      .Field("checkTimeInterval", &MyTouchPad::checkTimeInterval)
      .Field("checkDistanceInterval", &MyTouchPad::checkDistanceInterval)
      .Field("startCheck", &MyTouchPad::startCheck)
      .Field("lastCheckTime", &MyTouchPad::lastCheckTime)
      .Field("lastTouchPos", &MyTouchPad::lastTouchPos);
}
