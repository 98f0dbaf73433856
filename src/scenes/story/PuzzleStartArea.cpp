/*
 * Keeps the set of objects touching the ground up to date: single and batched enters add to
 * collisionGOs, exits take away. The collider becomes a trigger on the first frame, so it reports
 * overlaps without pushing pieces off.
 */
#include "src/scenes/story/PuzzleStartArea.h"

#include "engine/physics2d/Collider2D.h"

void PuzzleStartArea::OnFirstFrame() {
  if (auto* c = GetObject()->GetComponent<Collider2D>()) c->isTrigger = true;
}

void PuzzleStartArea::OnContactEnter(Collider2D* other) {
  // A collider that is no longer alive is not added; the exit below has no such check, so its
  // entry can still be taken out.
  if (IsAlive(other)) collisionGOs.Add(ContactList::IdOf(other));
}

void PuzzleStartArea::OnContactEnters(const ContactPartner* others, size_t count, bool allLive) {
  collisionGOs.Add(others, count, allLive);
}

// Told none when the other side is gone: the pass still names its object.
void PuzzleStartArea::OnContactExit(Collider2D* other) {
  collisionGOs.Remove(ContactList::IdOf(other));
}

void PuzzleStartArea::Register() {
  using C = PuzzleStartArea;
  TypeRegistry::Get()
      .ComponentType<C>("PuzzleStartArea")
      .Field("collisionGOs", &C::collisionGOs)
      .Field("scaleMax", &C::scaleMax)
      .Field("scaleMin", &C::scaleMin)
      .Field("isActive", &C::isActive);
}
