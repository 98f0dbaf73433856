/*
 * Ties a holder to one press, meaning a pointer id together with its press number, and answers
 * whether that press is still down. Taking a press also records it in the takenPresses list of
 * InteractionState, which AtWork reads, so a finger held by one holder counts as busy in checks
 * made elsewhere.
 */
#include "src/interaction/PointerWorld.h"

#include <algorithm>

#include "src/core/CoordinateConversion.h"
#include "src/interaction/InteractionState.h"

namespace {

bool AtWork(const PointerState& p) {
  if (!p.held) return false;
  const PointerEventData* d = EventSystem::Pointer(p.id);
  if (d && (d->pointerPress || d->pointerDrag)) return true;
  const auto& taken = InteractionState::Get().takenPresses;
  return std::find(taken.begin(), taken.end(), p.press) != taken.end();
}

}  // namespace

void HeldPointer::Take() {
  PointerPress press = EventSystem::ActingPointer();
  // Press number 0 means that no pointer is acting; the highest number at work then wins, so of
  // presses 4 and 7 it takes 7.
  if (press.press == 0)
    for (const PointerState& p : Input::Pointers())
      if (AtWork(p) && p.press > press.press) press = {p.id, p.press};
  Take(press);
}

void HeldPointer::Take(PointerPress press) {
  press_ = press;
  taken_ = true;
  // The holder now counts as taken but not held, so Lifted is true at once.
  if (press.press == 0) return;
  // Kept while their fingers are down.
  auto& taken = InteractionState::Get().takenPresses;
  std::erase_if(taken, [](uint64_t n) {
    for (const PointerState& p : Input::Pointers())
      if (p.held && p.press == n) return false;
    return true;
  });
  if (std::find(taken.begin(), taken.end(), press.press) == taken.end()) taken.push_back(press.press);
}

bool HeldPointer::TakeNewPress() {
  if (Held()) return false;
  for (const PointerState& p : Input::Pointers())
    if (p.down && p.held) {
      Take(PointerPress{p.id, p.press});
      return true;
    }
  return false;
}

bool HeldPointer::Held() const {
  if (!taken_ || press_.press == 0) return false;
  // The id alone isn't enough, since a later touch can carry the same id under a new press number.
  const PointerState p = Input::GetPointer(press_.id);
  return p.held && p.press == press_.press;
}

bool HeldPointer::WentUp() const {
  if (!taken_ || press_.press == 0) return false;
  const PointerState p = Input::GetPointer(press_.id);
  return p.up && p.press == press_.press;
}

Vec3 HeldPointer::Screen() const {
  Vec3 p = Input::GetPointer(press_.id).position;
  p.z = 0;
  return p;
}

Vec3 HeldPointer::World() const { return CoordinateConversion::Screen2World(Screen()); }

bool AnyPointerAtWork() {
  for (const PointerState& p : Input::Pointers())
    if (AtWork(p)) return true;
  return false;
}
