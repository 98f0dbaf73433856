#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Layers.h"

namespace engine {

class Collider2D;
class SceneObject;

// What a solid-solid contact tells each side.
struct Collision2D {
  Collider2D* collider = nullptr;       // the other side's collider; none once it is destroyed
  Collider2D* otherCollider = nullptr;  // this side's collider
  SceneObject* object = nullptr;        // the other side's object; none once it is destroyed
};

// The other side of a contact as the contact pass names it: its collider and object, none or gone
// once destroyed (IsAlive tells), and the object's instance id, which stays.
struct ContactPartner {
  Collider2D* collider;
  SceneObject* object;
  uint64_t objectId;
};

// A component receives contacts of its object's colliders by also deriving from these:
//   class Piece : public Component, public ContactHandler { void OnContactEnter(Collider2D*) override; };
// Trigger contacts: between a trigger and any other collider. `other` is none when it was destroyed.
class ContactHandler {
 public:
  virtual ~ContactHandler() = default;
  virtual void OnContactEnter(Collider2D* other) { (void)other; }
  // A type that keeps this one leaves stays alone: the contact pass learns so at its first stay and
  // tells it no more. Overrides do not call it.
  virtual void OnContactStay(Collider2D* other);
  virtual void OnContactExit(Collider2D* other) { (void)other; }
  // A type whose trigger handlers change nothing but its own object (its components' fields), and
  // read nothing that handlers of other objects change, may say so: an object whose receivers all do
  // is told its enters of a pass after the other objects', all of its own together, in the order of
  // its pairs. A pile of pieces tells each piece of every other one; this tells each piece in one go.
  virtual bool KeepsContactsToItself() const { return false; }
  // Such a type is told a run of enters of one collider of its object at once: the other sides in
  // the order of their pairs (each receiver of the object in turn). Unless allLive, some of them may
  // be gone, to be told as none. By default each is told as one OnContactEnter.
  virtual void OnContactEnters(const ContactPartner* others, size_t count, bool allLive);
};
// Collisions: between two solid colliders.
class CollideHandler {
 public:
  virtual ~CollideHandler() = default;
  virtual void OnCollideEnter(const Collision2D& collision) { (void)collision; }
  virtual void OnCollideExit(const Collision2D& collision) { (void)collision; }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;          // where the line meets the collider (its start when it starts inside)
  float fraction = 0;  // of the way along the line
  float distance = 0;
};

// Queries and the once-a-frame contact pass over the live colliders of the running engine.
//
// Query order: nearest along the line first; at equal distance (every hit of a point test), the
// collider nearer the viewer (smaller world z) first, then the one drawn over the other: later in
// the depth-first hierarchy order (children over parents, later siblings over earlier), and on one
// object in component order. Queries see triggers and solid colliders alike.
//
// Contact pass (frame step 7, after OnAfterFrame): the pairs that overlap now are compared with the
// last pass. Exits come first (pairs that stopped touching, or whose collider was disabled,
// deactivated or destroyed since), then enters, then stays (trigger pairs that touched already);
// within each, pairs in the order of their colliders' creation. For each pair, the first-created
// collider's object is told first, each of its enabled components in order; objects that are
// inactive or gone are skipped. An object whose receivers all keep their contacts to themselves
// (KeepsContactsToItself) is told its enters after the others', all of its own in the order of its
// pairs. Events are fixed at the start of the pass: what handlers change shows in the next pass.
// Two colliders on one object never make a pair. A pair of colliders that both stayed live and
// unchanged (outline and trigger) touches as it did and is not looked at again: a pass where nothing
// came, went or changed, and no receiver takes stays, walks no pairs.
namespace detail {
// What a handler may ask of the event it is told, while it is told; written by the contact pass.
// Handlers ask at every enter of a pile, so this is kept here rather than looked up.
struct ContactEvent {
  uint64_t otherId;
  uint32_t entersComing;
};
inline ContactEvent contactEvent{};
}  // namespace detail

class Physics2D {
 public:
  static constexpr unsigned kDefaultMask = Layers::kDefaultRaycastMask;

  // Every collider containing the point: the zero-length line cast.
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, unsigned layerMask = kDefaultMask);
  static Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = kDefaultMask);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, unsigned layerMask = kDefaultMask);
  static Collider2D* OverlapCircle(Vec2 center, float radius, unsigned layerMask = kDefaultMask);
  // Every collider the segment meets; from == to is the point test.
  static std::vector<RaycastHit2D> LinecastAll(Vec2 from, Vec2 to, unsigned layerMask = kDefaultMask);
  static std::optional<RaycastHit2D> Linecast(Vec2 from, Vec2 to, unsigned layerMask = kDefaultMask);
  // Every other live collider, not on c's object, that overlaps c now.
  static std::vector<Collider2D*> OverlapCollider(const Collider2D* c, unsigned layerMask = kDefaultMask);
  // Fills out (cleared first) without allocating once it has grown; for code that asks every frame.
  static void OverlapPointNonAlloc(Vec2 point, std::vector<Collider2D*>& out, unsigned layerMask = kDefaultMask);
  // The same in creation order, not query order: for code that wants the set alone and ranks it
  // itself (the pointer's ray test, over a pile of pieces every frame).
  static void OverlapPointUnordered(Vec2 point, std::vector<Collider2D*>& out, unsigned layerMask = kDefaultMask);

  // Runs the contact pass now (the module's hook at the contacts step).
  static void RunContacts();
  // Live colliders, in creation order.
  static int ColliderCount();
  // How many pairs of bounds the last contact pass that looked for pairs compared: its broad phase's
  // work, which follows the colliders that came or changed and their neighbours, not the square of
  // their number. A pass looks for pairs only when a collider came, went, moved or changed.
  static long long ContactPairTests();
  // The pairs every contact pass so far compared by their bounds, or walked again (the last pass's
  // pairs renumbered, all of them walked for stays): a pass where nothing changed and no receiver
  // takes stays adds nothing.
  static long long ContactPairWork();
  // While a contact or collision handler runs: the instance id of the other side's object, also once
  // it is destroyed and the handler is told none.
  static uint64_t ContactOtherObjectId() { return detail::contactEvent.otherId; }
  // While an enter handler runs: how many enters the pass has still to tell the object through this
  // collider, this one among them; 0 elsewhere. A list that grows by one at each can make room for
  // them all at once.
  static uint32_t ContactEntersComing() { return detail::contactEvent.entersComing; }
  // The pairs that touched at the last contact pass, and the bytes the pass keeps for its pairs
  // from one pass to the next (pair lists and per-pair scratch, by capacity).
  static size_t ContactPairCount();
  static size_t ContactPairBytes();

  // Collider bookkeeping.
  static void Register(Collider2D* c);
  static void Unregister(Collider2D* c);
  // Sorts colliders into query order.
  static void SortForQuery(std::vector<Collider2D*>& colliders);

  struct State;
};

}  // namespace engine
