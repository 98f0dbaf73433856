#pragma once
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
// inactive or gone are skipped. Events are fixed at the start of the pass: what handlers change
// shows in the next pass. Two colliders on one object never make a pair.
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

  // Runs the contact pass now (the module's hook at the contacts step).
  static void RunContacts();
  // Live colliders, in creation order.
  static int ColliderCount();
  // How many pairs of bounds the last contact pass compared: its broad phase's work, which follows
  // the colliders and their neighbours, not the square of their number.
  static long long ContactPairTests();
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
