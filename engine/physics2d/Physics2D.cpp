#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Runtime.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"
#include "engine/scene/Scenes.h"

namespace engine {

struct Physics2D::State {
  // A pair kept from one pass to the next: its colliders' places in that pass's side list (a before
  // b, as their ids are), and whether either is a trigger. A pile of pieces keeps every pair of
  // them, so a pair is kept small.
  struct Pair {
    uint32_t a;
    uint32_t b : 30;
    uint32_t trigger : 1;
    uint32_t entered : 1;  // new in the pass that last looked for pairs: told enter, not stay
    uint64_t Key() const { return uint64_t{a} << 32 | b; }
  };
  // A collider of a pass as the pairs kept from it name it: references, since either may go before
  // the next pass.
  struct Side {
    Ref<Collider2D> collider;
    Ref<SceneObject> object;
  };
  // What a pass knew of each of its colliders, in its entries' order, for the next pass to tell
  // which changed: its outline's version and its trigger flag; how many of the pass's pairs with a
  // trigger it is in; and the kinds of its object's components that take trigger contacts (bits of
  // their places in kinds; the last bit stands for every place past it), with how many components
  // it had and the id of its last.
  struct Known {
    uint64_t version;
    uint64_t lastComponent;
    uint64_t contactKinds;
    uint32_t componentCount;  // kNotLooked when the kinds were not looked at
    uint32_t triggerPairs;
    bool trigger;
  };
  static constexpr uint32_t kNotLooked = ~uint32_t{0};
  // An entry's bounds, apart: a pile of pieces compares every entry's with every other's.
  struct Bound {
    float minX, maxX, minY, maxY;
    const SceneObject* object;
    bool box;  // its outline is its bounds
    bool trigger;
  };
  // A live collider of this pass. Within a pass raw pointers are safe: nothing is released before
  // the end of the frame. A pile of pieces tells every entry of every other one: what telling reads
  // sits in a cache line of its own.
  struct alignas(64) Entry {
    const Shape2D* shape;
    uint64_t id;
    int32_t cellX = 0, cellY = 0, cellX1 = 0, cellY1 = 0;  // the grid cells its bounds cover
    bool trigger;
    // Comparing with the last pass.
    uint64_t version = 0;  // of its outline
    // Its object's kinds that take trigger contacts, carried from the last pass while its
    // components stay the same (see Known).
    uint64_t kindsLast = 0, contactKinds = 0;
    uint32_t kindsCount = kNotLooked;
    // Telling it of them. Its object's receivers as found at its last delivery in this pass, with
    // how many components it had and its last: found again only when those change.
    alignas(64) Collider2D* collider;
    SceneObject* object;
    const Component* lastComponent = nullptr;
    uint32_t componentCount = 0, receiversFrom = 0, receiversCount = 0;
    bool receiversKnown = false;
    bool live = false, takesStays = false;
    // As its object was when the world's structure and the kinds learnt added up to checkedAt (the
    // structure alone at liveAt): live (there and active), and with a receiver that takes stays.
    uint64_t checkedAt = ~uint64_t{0}, liveAt = 0;
  };
  enum class Phase { Enter, Stay, Exit };
  enum class Stays : uint8_t { Unknown, Ignored, Taken };
  struct HandlerKind {
    const std::type_info* type;
    bool contact, collide;
    bool keeps;                    // its trigger contacts keep to its own object
    Stays stays = Stays::Unknown;  // learnt at its first stay: whether it overrides the default
  };
  struct Receiver {
    Component* component;
    ContactHandler* contact;  // none when it does not take trigger contacts
    CollideHandler* collide;  // none when it does not take collisions
    uint32_t kind;            // in kinds
  };
  // Where a collider stands in query order.
  struct QueryKey {
    float z = 0;
    std::vector<int> path;
    int component = 0;
  };

  // Registered, by instance id. A collider that leaves leaves a hole (none, its id kept), filled in
  // before the list is next read: a scene of many pieces leaving did not move the rest for each.
  std::vector<Collider2D*> colliders;
  std::vector<uint64_t> colliderIds;
  size_t holes = 0;
  // The pairs that touched at the last pass, in the order of their colliders, naming them by their
  // places in that pass's entries; and, within a pass, the last pass's pairs with a side that went or
  // changed (dropped), and the pairs found with a side that came or changed (fresh).
  std::vector<Pair> pairs, dropped, fresh;
  std::vector<Side> previousSides, sides;  // the last pass's entries, and this one's
  std::vector<Known> known;                // of the last pass's entries
  std::vector<uint64_t> ids, previousIds;  // of the colliders of this pass's entries, and the last's
  std::vector<uint32_t> oldToNew;          // by place in known: its place in entries, or kGone
  std::vector<uint8_t> dirty;              // by entry: came or changed since the last pass
  std::vector<uint32_t> triggerPairs;      // by entry: how many of this pass's pairs with a trigger it is in
  static constexpr uint32_t kGone = ~uint32_t{0};
  std::vector<Entry> entries;
  std::vector<Bound> bounds;  // by entry
  // An entry as the other side of what its partners are told, apart: each of a pile's pieces is
  // told of every other one.
  using Partner = ContactPartner;
  std::vector<Partner> others;  // by entry
  std::vector<float> extents;                      // scratch for the cell size
  // An entry in one of its cells, with whether the cell is in its first column and its first row
  // (its class: 0 in both, 1 in the column only, 2 in the row only, 3 in neither).
  struct Cell {
    uint64_t key;
    uint32_t entry;
    uint8_t cls;
    bool FirstColumn() const { return !(cls & 2); }
    bool FirstRow() const { return !(cls & 1); }
    bool operator<(const Cell& o) const {
      return key != o.key ? key < o.key : cls != o.cls ? cls < o.cls : entry < o.entry;
    }
  };
  // Sorted so a cell's entries are together, by class: a pair is tested in one cell only, and in
  // the others only the classes that may hold it are looked at (in a pile at one spot, where every
  // entry covers the same cells, one of them).
  std::vector<Cell> cells;
  std::vector<uint32_t> large;                     // entries over too many cells: tested against all
  enum class Place : uint8_t { Grid, Large, None };
  std::vector<Place> placeOf;                      // by entry
  double cellSize = 0;                             // of the grid in cells
  // By entry, where its run of pairs (those that name it first) begins, while the pairs stay as the
  // last pass that changed them left them.
  std::vector<uint32_t> runStart;
  bool runStartsKnown = false;
  long long pairTests = 0;                         // of the last pass that looked for pairs
  long long work = 0;                              // pairs compared and walked, since the start
  std::vector<uint32_t> exits;                     // places in dropped of the pairs that ended
  std::vector<Receiver> receivers;                 // the entries' receivers; past them, an exit's
  std::vector<HandlerKind> kinds;  // which component types handle contacts, learnt as they come
  World* world = nullptr;          // of the running engine, found at each pass
  uint64_t learnt = 0;             // kinds learnt to take stays or leave them, so far
  std::vector<uint32_t> enters;    // by entry: the enters this pass has still to tell it
  size_t entered = 0;              // pairs new in the pass that last told enters
  // Telling enters apart: by entry, whether its object is told apart; the runs of partners one
  // after another they are told, as they come and entry by entry (with where each entry's begin
  // and a cursor while they are placed).
  std::vector<uint8_t> apart;
  std::vector<std::pair<uint64_t, uint32_t>> objectsApart;  // scratch: object id, entry
  struct Run {
    uint32_t entry, first, count;
  };
  std::vector<uint32_t> cursor, runsOf;
  std::vector<Run> pending, runs, placed;  // pending: by entry, its run under way
  // Scratch of SortForQuery, kept so queries asked every frame do not allocate once grown.
  std::vector<QueryKey> keys;
  std::vector<uint32_t> ranked;
  std::vector<Collider2D*> sorted;
  // Sibling places met in one sort. A long list of siblings asked a second time is indexed whole
  // (its children by address, with their places), so many hits among many siblings do not scan
  // them once each.
  struct SiblingList {
    const void* list;
    uint32_t begin = 0, end = 0;  // its range of places, once indexed
    bool indexed = false;
  };
  std::vector<SiblingList> siblingLists;
  std::vector<std::pair<const SceneObject*, int>> places;
  std::vector<RaycastHit2D> hitScratch;
  bool dispatching = false;
  uint64_t toldFrom = 0;  // the world's structure when the pass began telling
};

namespace {

Physics2D::State& S() { return Runtime::Current().Service<Physics2D::State>(); }

const std::vector<Collider2D*>& Colliders(Physics2D::State& s) {
  if (s.holes == 0) return s.colliders;
  size_t kept = 0;
  for (size_t i = 0; i < s.colliders.size(); ++i) {
    if (!s.colliders[i]) continue;
    s.colliders[kept] = s.colliders[i];
    s.colliderIds[kept] = s.colliderIds[i];
    ++kept;
  }
  s.colliders.resize(kept);
  s.colliderIds.resize(kept);
  s.holes = 0;
  return s.colliders;
}

bool OnMask(const Collider2D* c, unsigned mask) {
  int layer = c->GetObject()->Layer();
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

int SiblingIndexOf(Physics2D::State& s, const SceneObject* o) {
  const std::vector<std::shared_ptr<SceneObject>>* list = nullptr;
  if (o->Parent())
    list = &o->Parent()->Children();
  else if (o->GetScene())
    list = &o->GetScene()->Roots();
  if (!list) return 0;
  auto scan = [&] {
    for (size_t i = 0; i < list->size(); ++i)
      if ((*list)[i].get() == o) return static_cast<int>(i);
    return 0;
  };
  constexpr size_t kShortList = 16;
  if (list->size() <= kShortList) return scan();
  auto known = std::find_if(s.siblingLists.begin(), s.siblingLists.end(),
                            [&](const Physics2D::State::SiblingList& l) { return l.list == list; });
  if (known == s.siblingLists.end()) {
    s.siblingLists.push_back({list});
    return scan();
  }
  if (!known->indexed) {
    known->begin = static_cast<uint32_t>(s.places.size());
    for (size_t i = 0; i < list->size(); ++i) s.places.emplace_back((*list)[i].get(), static_cast<int>(i));
    known->end = static_cast<uint32_t>(s.places.size());
    known->indexed = true;
    std::sort(s.places.begin() + known->begin, s.places.end());
  }
  auto first = s.places.begin() + known->begin, last = s.places.begin() + known->end;
  auto at = std::lower_bound(first, last, std::make_pair(o, 0));
  return at != last && at->first == o ? at->second : 0;
}

// Position of an object in the depth-first order of the loaded scenes.
void HierarchyPath(Physics2D::State& s, const SceneObject* o, std::vector<int>& path) {
  path.clear();
  for (const SceneObject* p = o; p; p = p->Parent()) path.push_back(SiblingIndexOf(s, p));
  int sceneRank = 0;
  auto scenes = Scenes::LoadedScenes();
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == o->GetScene()) sceneRank = static_cast<int>(i);
  path.push_back(sceneRank);
  std::reverse(path.begin(), path.end());
}

int ComponentIndex(const Collider2D* c) {
  auto& comps = c->GetObject()->Components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i].get() == c) return static_cast<int>(i);
  return 0;
}

using QueryKey = Physics2D::State::QueryKey;

// True when a comes before b in query order.
bool Before(const QueryKey& a, const QueryKey& b) {
  if (a.z != b.z) return a.z < b.z;
  if (a.path != b.path) {
    // An ancestor is a prefix of its descendants and comes after them (drawn under them).
    size_t n = std::min(a.path.size(), b.path.size());
    if (std::equal(a.path.begin(), a.path.begin() + static_cast<long>(n), b.path.begin()))
      return a.path.size() > b.path.size();
    return a.path > b.path;
  }
  return a.component < b.component;
}

void KeyOf(Physics2D::State& s, const Collider2D* c, QueryKey& k) {
  k.z = c->GetTransform()->LocalToWorld().m[2][3];
  HierarchyPath(s, c->GetObject(), k.path);
  k.component = ComponentIndex(c);
}

template <class Test>
void Collect(Test&& test, unsigned mask, std::vector<Collider2D*>& out, bool ordered = true) {
  out.clear();
  for (Collider2D* c : Colliders(S()))
    if (c->IsLive() && OnMask(c, mask) && test(c)) out.push_back(c);
  if (ordered) Physics2D::SortForQuery(out);
}

}  // namespace

namespace {

// s.ranked becomes the colliders' indices in query order.
void Rank(Physics2D::State& s, const std::vector<Collider2D*>& colliders) {
  if (s.keys.size() < colliders.size()) s.keys.resize(colliders.size());
  s.siblingLists.clear();
  s.places.clear();
  s.ranked.clear();
  for (size_t i = 0; i < colliders.size(); ++i) {
    KeyOf(s, colliders[i], s.keys[i]);
    s.ranked.push_back(static_cast<uint32_t>(i));
  }
  // Equal keys keep their given order, as a stable sort would, without its buffer.
  std::sort(s.ranked.begin(), s.ranked.end(), [&](uint32_t x, uint32_t y) {
    if (Before(s.keys[x], s.keys[y])) return true;
    return !Before(s.keys[y], s.keys[x]) && x < y;
  });
}

}  // namespace

void Physics2D::SortForQuery(std::vector<Collider2D*>& colliders) {
  if (colliders.size() < 2) return;
  State& s = S();
  Rank(s, colliders);
  s.sorted.clear();
  for (uint32_t i : s.ranked) s.sorted.push_back(colliders[i]);
  std::copy(s.sorted.begin(), s.sorted.end(), colliders.begin());
}

void Physics2D::OverlapPointNonAlloc(Vec2 point, std::vector<Collider2D*>& out, unsigned layerMask) {
  Collect([&](Collider2D* c) { return Geometry2D::Contains(c->WorldShape(), point); }, layerMask, out);
}

void Physics2D::OverlapPointUnordered(Vec2 point, std::vector<Collider2D*>& out, unsigned layerMask) {
  Collect([&](Collider2D* c) { return Geometry2D::Contains(c->WorldShape(), point); }, layerMask, out, false);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, unsigned layerMask) {
  std::vector<Collider2D*> out;
  OverlapPointNonAlloc(point, out, layerMask);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all[0];
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, unsigned layerMask) {
  std::vector<Collider2D*> out;
  Collect([&](Collider2D* c) { return Geometry2D::OverlapCircle(c->WorldShape(), center, radius); }, layerMask, out);
  return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, unsigned layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all[0];
}

std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D* self, unsigned layerMask) {
  std::vector<Collider2D*> out;
  if (!self || !self->IsLive()) return out;
  const Shape2D& mine = self->WorldShape();
  Collect(
      [&](Collider2D* c) {
        return c->GetObject() != self->GetObject() && Geometry2D::Overlap(mine, c->WorldShape());
      },
      layerMask, out);
  return out;
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 from, Vec2 to, unsigned layerMask) {
  std::vector<RaycastHit2D> hits;
  std::vector<Collider2D*> ordered;
  float length = Vec2::Distance(from, to);
  for (Collider2D* c : Colliders(S())) {
    float f = 0;
    if (c->IsLive() && OnMask(c, layerMask) && Geometry2D::Linecast(c->WorldShape(), from, to, f)) {
      hits.push_back({c, Vec2::LerpUnclamped(from, to, f), f, f * length});
      ordered.push_back(c);
    }
  }
  if (hits.size() < 2) return hits;
  // Nearest first; equal fractions keep query order.
  State& s = S();
  Rank(s, ordered);
  s.hitScratch.clear();
  for (uint32_t i : s.ranked) s.hitScratch.push_back(hits[i]);
  // Now by fraction; the query place breaks ties.
  for (uint32_t i = 0; i < s.ranked.size(); ++i) s.ranked[i] = i;
  std::sort(s.ranked.begin(), s.ranked.end(), [&](uint32_t x, uint32_t y) {
    float fx = s.hitScratch[x].fraction, fy = s.hitScratch[y].fraction;
    return fx != fy ? fx < fy : x < y;
  });
  for (size_t i = 0; i < hits.size(); ++i) hits[i] = s.hitScratch[s.ranked[i]];
  return hits;
}

std::optional<RaycastHit2D> Physics2D::Linecast(Vec2 from, Vec2 to, unsigned layerMask) {
  auto hits = LinecastAll(from, to, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits[0];
}

int Physics2D::ColliderCount() {
  int n = 0;
  for (Collider2D* c : Colliders(S()))
    if (c->IsLive()) ++n;
  return n;
}

void Physics2D::Register(Collider2D* c) {
  State& s = S();
  Colliders(s);
  auto at = std::lower_bound(s.colliderIds.begin(), s.colliderIds.end(), c->InstanceId());
  s.colliders.insert(s.colliders.begin() + (at - s.colliderIds.begin()), c);
  s.colliderIds.insert(at, c->InstanceId());
}

void Physics2D::Unregister(Collider2D* c) {
  if (!Runtime::HasCurrent()) return;
  State& s = S();
  auto at = std::lower_bound(s.colliderIds.begin(), s.colliderIds.end(), c->InstanceId());
  if (at == s.colliderIds.end() || *at != c->InstanceId()) return;
  Collider2D*& slot = s.colliders[static_cast<size_t>(at - s.colliderIds.begin())];
  if (slot != c) return;
  slot = nullptr;
  ++s.holes;
}

namespace {

// Set by the default stay: the type of the handler just told leaves stays alone.
bool defaultStayRan = false;

// Whether components of c's type take contacts or collisions (its place in s.kinds), without a cast
// for those that do not.
uint32_t KindOf(Physics2D::State& s, Component* c) {
  const std::type_info* t = &typeid(*c);
  for (uint32_t i = 0; i < s.kinds.size(); ++i)
    if (s.kinds[i].type == t) return i;
  const auto* contact = dynamic_cast<const ContactHandler*>(c);
  s.kinds.push_back({t, contact != nullptr, dynamic_cast<CollideHandler*>(c) != nullptr,
                     contact && contact->KeepsContactsToItself()});
  return static_cast<uint32_t>(s.kinds.size() - 1);
}

// Appends the receivers among o's components to s.receivers; each is cast to its handlers here,
// once, not at every delivery.
void FindReceivers(Physics2D::State& s, const SceneObject* o) {
  for (auto& c : o->Components()) {
    const uint32_t kind = KindOf(s, c.get());
    const auto& k = s.kinds[kind];
    if (k.contact || k.collide)
      s.receivers.push_back({c.get(), k.contact ? dynamic_cast<ContactHandler*>(c.get()) : nullptr,
                             k.collide ? dynamic_cast<CollideHandler*>(c.get()) : nullptr, kind});
  }
}

// The receivers of the entry's object, s.receivers[from, from + count): those found at its last
// delivery while its components are the same. Handlers may add or remove components; a delivery
// walks the receivers as they were when it began. Components join an object at the end of its list
// and leave it, within a frame, only to wait unreleased until the frame is over (only a transform is
// swapped in place, and it takes no contacts): the same number with the same last one hold the same
// receivers.
inline void ReceiversOf(Physics2D::State& s, Physics2D::State::Entry& e, size_t& from, size_t& count) {
  const auto& comps = e.object->Components();
  const Component* last = comps.empty() ? nullptr : comps.back().get();
  if (!e.receiversKnown || e.componentCount != comps.size() || e.lastComponent != last) {
    e.componentCount = static_cast<uint32_t>(comps.size());
    e.lastComponent = last;
    e.receiversFrom = static_cast<uint32_t>(s.receivers.size());
    FindReceivers(s, e.object);
    e.receiversCount = static_cast<uint32_t>(s.receivers.size() - e.receiversFrom);
    e.receiversKnown = true;
  }
  from = e.receiversFrom;
  count = e.receiversCount;
}

// Tells o's receivers s.receivers[from, from + count) of one event. o was live when the world's
// structure was at liveAt, and the other side there when the pass began telling: while the
// structure stays at each, that still holds.
template <Physics2D::State::Phase phase>
inline void Tell(Physics2D::State& s, SceneObject* o, uint64_t liveAt, size_t from, size_t count, bool trigger,
                 Collider2D* mine, Collider2D* other, SceneObject* otherObject, uint64_t otherId) {
  using Phase = Physics2D::State::Phase;
  using Stays = Physics2D::State::Stays;
  for (size_t i = from; i < from + count; ++i) {
    // Read field by field: a handler may grow the list, and a copy of the whole costs a stall at
    // every enter of a pile.
    ContactHandler* contact = s.receivers[i].contact;
    CollideHandler* collide = s.receivers[i].collide;
    if (trigger ? !contact : !collide) continue;
    const uint32_t kind = s.receivers[i].kind;
    if constexpr (phase == Phase::Stay)
      if (s.kinds[kind].stays == Stays::Ignored) continue;
    Component* c = s.receivers[i].component;
    if (c->IsDestroyed() || !c->Enabled()) continue;
    // An earlier handler may have switched the object off, or destroyed the other side.
    const uint64_t structure = s.world->StructureVersion();
    if (structure != liveAt && !o->ActiveInHierarchy()) continue;
    Collider2D* otherLive = structure == s.toldFrom || IsAlive(other) ? other : nullptr;
    detail::contactEvent.otherId = otherId;
    if (trigger) {
      if constexpr (phase == Phase::Enter) contact->OnContactEnter(otherLive);
      if constexpr (phase == Phase::Stay) {
        const bool learn = s.kinds[kind].stays == Stays::Unknown;
        defaultStayRan = false;
        contact->OnContactStay(otherLive);
        if (learn) {
          s.kinds[kind].stays = defaultStayRan ? Stays::Ignored : Stays::Taken;
          ++s.learnt;
        }
      }
      if constexpr (phase == Phase::Exit) contact->OnContactExit(otherLive);
    } else {
      Collision2D col{otherLive, IsAlive(mine) ? mine : nullptr, IsAlive(otherObject) ? otherObject : nullptr};
      if constexpr (phase == Phase::Enter) collide->OnCollideEnter(col);
      if constexpr (phase == Phase::Exit) collide->OnCollideExit(col);
    }
  }
}

// An enter or a stay, to the side of entry `mine` of a pair of this pass.
// Objects that are inactive or gone are skipped, and so are stays to objects whose receivers all
// leave them alone. What is known of the object holds until the world's structure changes (a
// handler may switch objects on or off, destroy them, add or remove components) or a kind is learnt
// to leave stays alone: a pile of pieces whose handlers only note their contacts reads each object
// once a pass.
// Brings what is known of the entry's object up to date; answers whether it is live.
inline bool Check(Physics2D::State& s, Physics2D::State::Entry& e) {
  SceneObject* o = e.object;
  const uint64_t structure = s.world->StructureVersion();
  if (e.checkedAt != structure + s.learnt) {
    e.checkedAt = structure + s.learnt;
    e.liveAt = structure;
    e.live = IsAlive(o) && o->ActiveInHierarchy();
    if (e.live) {
      size_t from = 0, count = 0;
      ReceiversOf(s, e, from, count);
      e.takesStays = false;
      for (size_t i = from; i < from + count; ++i) {
        const Physics2D::State::Receiver& r = s.receivers[i];
        e.takesStays = e.takesStays || (r.contact && s.kinds[r.kind].stays != Physics2D::State::Stays::Ignored);
      }
    }
  }
  return e.live;
}

// Inlined where it is called: a pile's pieces are told of one another millions of times.
template <Physics2D::State::Phase phase>
[[gnu::always_inline]] inline void DeliverToEntry(Physics2D::State& s, uint32_t mine, uint32_t other, bool trigger) {
  Physics2D::State::Entry& e = s.entries[mine];
  if constexpr (phase == Physics2D::State::Phase::Enter) detail::contactEvent.entersComing = s.enters[mine]--;
  if (!Check(s, e)) return;
  SceneObject* o = e.object;
  if constexpr (phase == Physics2D::State::Phase::Stay)
    if (!e.takesStays) return;
  const Physics2D::State::Partner& f = s.others[other];
  Tell<phase>(s, o, e.liveAt, e.receiversFrom, e.receiversCount, trigger, e.collider, f.collider, f.object,
              f.objectId);
}

// A run of enters to entry `mine`, whose object's receivers all keep their contacts to themselves:
// the other sides are the entries [first, first + count), told to each receiver at once. Such a
// handler changes nothing but its own object's fields, so what holds at the run's start holds to its end.
void DeliverRunToEntry(Physics2D::State& s, uint32_t mine, uint32_t first, uint32_t count) {
  Physics2D::State::Entry& e = s.entries[mine];
  detail::contactEvent.entersComing = s.enters[mine];
  s.enters[mine] -= count;
  if (count == 0 || !Check(s, e)) return;
  SceneObject* o = e.object;
  for (size_t i = e.receiversFrom; i < e.receiversFrom + e.receiversCount; ++i) {
    ContactHandler* contact = s.receivers[i].contact;
    Component* c = s.receivers[i].component;
    if (!contact || c->IsDestroyed() || !c->Enabled()) continue;
    const uint64_t structure = s.world->StructureVersion();
    if (structure != e.liveAt && !o->ActiveInHierarchy()) continue;
    contact->OnContactEnters(&s.others[first], count, structure == s.toldFrom);
  }
}

// An exit, to one side of a pair of the last pass: its colliders and objects as they are now.
void DeliverExit(Physics2D::State& s, const Physics2D::State::Side& mine, const Physics2D::State::Side& other,
                 bool trigger) {
  SceneObject* o = mine.object.Get();
  if (!IsAlive(o) || !o->ActiveInHierarchy()) return;
  // Past the entries' receivers, dropped again once told.
  const size_t from = s.receivers.size();
  FindReceivers(s, o);
  Tell<Physics2D::State::Phase::Exit>(s, o, s.world->StructureVersion(), from, s.receivers.size() - from, trigger,
                                      mine.collider.Get(), other.collider.Get(), other.object.Get(), other.object.Id());
  s.receivers.resize(from);
}

}  // namespace

namespace {

using State = Physics2D::State;

// The most pairs a pass makes room for before it finds them.
constexpr size_t kMostReserved = size_t{1} << 25;
// Entries spanning more cells than this go to the list tested against every entry.
constexpr int64_t kMaxCellsPerEntry = 64;
// Cell coordinates beyond this do not fit the key.
constexpr double kMaxCell = 1 << 30;

// About the size of a typical outline, so most cover one to four cells: the middle extent.
double CellSize(State& s) {
  s.extents.clear();
  for (const auto& e : s.bounds) {
    float extent = std::max(e.maxX - e.minX, e.maxY - e.minY);
    if (std::isfinite(extent) && extent > 0) s.extents.push_back(extent);
  }
  if (s.extents.empty()) return 1;
  auto mid = s.extents.begin() + static_cast<std::ptrdiff_t>(s.extents.size() / 2);
  std::nth_element(s.extents.begin(), mid, s.extents.end());
  return *mid;
}

double CellOf(float v, double cell) { return std::floor(static_cast<double>(v) / cell); }

uint64_t CellKey(int64_t x, int64_t y) {
  auto part = [](int64_t v) { return static_cast<uint64_t>(v + (int64_t{1} << 31)) & 0xffffffffu; };
  return part(x) << 32 | part(y);
}

struct CellRange {
  int64_t x0, x1, y0, y1;
};

// False for bounds over too many cells, or too far out to key (infinite ones too).
bool CellsOf(const State::Bound& e, double cell, CellRange& r) {
  const double x0 = CellOf(e.minX, cell), x1 = CellOf(e.maxX, cell);
  const double y0 = CellOf(e.minY, cell), y1 = CellOf(e.maxY, cell);
  for (double v : {x0, x1, y0, y1})
    if (!(std::abs(v) < kMaxCell)) return false;
  if ((x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<double>(kMaxCellsPerEntry)) return false;
  r = {static_cast<int64_t>(x0), static_cast<int64_t>(x1), static_cast<int64_t>(y0), static_cast<int64_t>(y1)};
  return true;
}

// Closed bounds: outlines that only touch meet.
bool BoundsMeet(const State::Bound& e, const State::Bound& f) {
  return e.minX <= f.maxX && f.minX <= e.maxX && e.minY <= f.maxY && f.minY <= e.maxY;
}

// Whether the outlines of entries i < j overlap; a pair of them joins the fresh pairs. Inlined where
// it is called: a pile at one spot tests every pair of it.
[[gnu::always_inline]] inline void Exact(State& s, uint32_t i, uint32_t j) {
  const State::Bound& e = s.bounds[i];
  const State::Bound& f = s.bounds[j];
  if (f.object == e.object || !BoundsMeet(e, f)) return;
  // The exact test walks the first outline's edges against the second's bounds: the one reaching
  // further left (most often the wider) skips more of them. Two outlines that are their bounds
  // overlap as their bounds do.
  if (!(e.box && f.box)) {
    const Shape2D &es = *s.entries[i].shape, &fs = *s.entries[j].shape;
    if (!(e.minX <= f.minX ? Geometry2D::Overlap(es, fs) : Geometry2D::Overlap(fs, es))) return;
  }
  State::Pair p{};
  p.a = i;
  p.b = j;
  p.trigger = e.trigger || f.trigger;
  p.entered = true;
  s.fresh.push_back(p);
}

// Where entry i goes: its cells (appended to out) or the large ones.
void PlaceEntry(State& s, uint32_t i, double cell, std::vector<State::Cell>& out) {
  using Place = State::Place;
  State::Entry& e = s.entries[i];
  const State::Bound& b = s.bounds[i];
  CellRange r;
  if (!CellsOf(b, cell, r)) {
    // Bounds that do not read (not a number) meet nothing.
    const bool nan = std::isnan(b.minX) || std::isnan(b.maxX) || std::isnan(b.minY) || std::isnan(b.maxY);
    s.placeOf[i] = nan ? Place::None : Place::Large;
    if (!nan) s.large.push_back(i);
    return;
  }
  s.placeOf[i] = Place::Grid;
  e.cellX = static_cast<int32_t>(r.x0);
  e.cellX1 = static_cast<int32_t>(r.x1);
  e.cellY = static_cast<int32_t>(r.y0);
  e.cellY1 = static_cast<int32_t>(r.y1);
  for (int64_t y = r.y0; y <= r.y1; ++y)
    for (int64_t x = r.x0; x <= r.x1; ++x)
      out.push_back({CellKey(x, y), i, static_cast<uint8_t>((x == r.x0 ? 0 : 2) | (y == r.y0 ? 0 : 1))});
}

// The grid over the entries' bounds: each entry in the cells it covers, or among the large ones.
// With the entries of the last pass (same), the same cell size and few of them changed (a piece
// carried over a pile), the last pass's grid is kept and only the changed ones move in it.
void BuildGrid(State& s, bool same, uint32_t changed) {
  const double cell = CellSize(s);
  const uint32_t n = static_cast<uint32_t>(s.entries.size());
  if (same && cell == s.cellSize && s.placeOf.size() == n && changed < n / 32) {
    std::erase_if(s.cells, [&](const State::Cell& c) { return s.dirty[c.entry] != 0; });
    std::erase_if(s.large, [&](uint32_t i) { return s.dirty[i] != 0; });
    const size_t kept = s.cells.size(), keptLarge = s.large.size();
    for (uint32_t i = 0; i < n; ++i)
      if (s.dirty[i]) PlaceEntry(s, i, cell, s.cells);
    std::sort(s.cells.begin() + static_cast<std::ptrdiff_t>(kept), s.cells.end());
    std::inplace_merge(s.cells.begin(), s.cells.begin() + static_cast<std::ptrdiff_t>(kept), s.cells.end());
    std::inplace_merge(s.large.begin(), s.large.begin() + static_cast<std::ptrdiff_t>(keptLarge), s.large.end());
    return;
  }
  s.cellSize = cell;
  s.cells.clear();
  s.large.clear();
  s.placeOf.assign(n, State::Place::Grid);
  for (uint32_t i = 0; i < n; ++i) PlaceEntry(s, i, cell, s.cells);
  std::sort(s.cells.begin(), s.cells.end());
}

// The pairs that touch now with a side that came or changed, into s.fresh in the order of their
// colliders. A large entry tests every other; one in the grid those in its cells (each in one cell
// only: the one holding the lower-left corner of where their bounds would meet, which lies in both,
// so in the first column and row of one of them) and the large ones.
//  - When few changed, each of them tests all the others it may touch, but not the earlier ones that
//    changed too (they found it already), and the pairs found are sorted.
//  - Otherwise each entry in turn tests the later ones it may touch (a changed one all of them, one
//    that did not the changed ones), so the pairs come in order.
void FindFresh(State& s, uint32_t changed) {
  using Place = State::Place;
  const uint32_t n = static_cast<uint32_t>(s.entries.size());
  const bool few = changed < n / 32;
  s.fresh.clear();
  if (!few) {
    // Room for as many as may touch, up to a bound: every large entry with every entry, and in each
    // cell the pairs it tests (one of them in its first column, and one in its first row). A pile
    // at one spot grows the list to every pair of it, without copying it on the way.
    auto pairsOf = [](double k) { return k * (k - 1) / 2; };
    double most = static_cast<double>(s.large.size()) * n;
    for (size_t i = 0; i < s.cells.size();) {
      double k = 0, column = 0, row = 0;
      size_t j = i;
      for (; j < s.cells.size() && s.cells[j].key == s.cells[i].key; ++j) {
        ++k;
        column += s.cells[j].FirstColumn();
        row += s.cells[j].FirstRow();
      }
      most += std::min(pairsOf(k) - pairsOf(k - column), pairsOf(k) - pairsOf(k - row));
      i = j;
    }
    s.fresh.reserve(static_cast<size_t>(std::min(most, static_cast<double>(kMostReserved))));
  }
  auto before = [](const State::Pair& x, const State::Pair& y) { return x.Key() < y.Key(); };
  for (uint32_t a = 0; a < n; ++a) {
    if (few && !s.dirty[a]) continue;
    const bool mine = s.dirty[a];
    // Whether a tests b (each candidate looked at counts), and the exact test of the two, the
    // earlier first.
    auto wanted = [&](uint32_t b) {
      ++s.pairTests;
      if (few) return b > a || (b < a && !s.dirty[b]);
      return b > a && (mine || s.dirty[b]);
    };
    auto test = [&](uint32_t b) { b > a ? Exact(s, a, b) : Exact(s, b, a); };
    const size_t group = s.fresh.size();
    // How many of the ranges walked, each in order, gave pairs.
    int ranges = 0;
    if (s.placeOf[a] == Place::Large) {
      for (uint32_t b = few ? 0 : a + 1; b < n; ++b)
        if (wanted(b)) test(b);
    } else if (s.placeOf[a] == Place::Grid) {
      const State::Entry& e = s.entries[a];
      for (int64_t y = e.cellY; y <= e.cellY1; ++y)
        for (int64_t x = e.cellX; x <= e.cellX1; ++x) {
          const uint64_t key = CellKey(x, y);
          const bool column = x == e.cellX, row = y == e.cellY;
          for (uint8_t cls = 0; cls < 4; ++cls) {
            const State::Cell from{key, few ? 0 : a, cls};
            if (!(column || from.FirstColumn()) || !(row || from.FirstRow())) continue;
            auto it = few ? std::lower_bound(s.cells.begin(), s.cells.end(), from)
                          : std::upper_bound(s.cells.begin(), s.cells.end(), from);
            const size_t had = s.fresh.size();
            for (; it != s.cells.end() && it->key == key && it->cls == cls; ++it)
              if (wanted(it->entry)) test(it->entry);
            ranges += s.fresh.size() != had;
          }
        }
      const size_t had = s.fresh.size();
      for (auto l = few ? s.large.begin() : std::upper_bound(s.large.begin(), s.large.end(), a); l != s.large.end(); ++l)
        if (wanted(*l)) test(*l);
      ranges += s.fresh.size() != had;
    }
    // Partners from one range come in order already: a pile at one spot is all in one.
    if (!few && ranges > 1 &&
        !std::is_sorted(s.fresh.begin() + static_cast<std::ptrdiff_t>(group), s.fresh.end(), before))
      std::sort(s.fresh.begin() + static_cast<std::ptrdiff_t>(group), s.fresh.end(), before);
  }
  if (few && !std::is_sorted(s.fresh.begin(), s.fresh.end(), before)) std::sort(s.fresh.begin(), s.fresh.end(), before);
}

// The fresh pairs against the dropped ones, both in the order of their colliders' ids: a dropped
// pair that is not fresh ended, a fresh one that was not dropped entered, and one that is both goes
// on (or, when its trigger switched, ends and starts again as the other kind). Counts, by entry, the
// fresh pairs with a trigger and the enters.
void Compare(State& s) {
  s.exits.clear();
  s.enters.assign(s.entries.size(), 0);
  s.entered = 0;
  size_t old = 0;
  auto before = [](uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 != a2 ? a1 < a2 : b1 < b2; };
  // Fresh pairs come marked entered. Counted by runs of one first entry: a pile's are long.
  uint32_t runOf = State::kGone, runTriggers = 0, runEnters = 0;
  auto endRun = [&] {
    if (runOf == State::kGone) return;
    s.triggerPairs[runOf] += runTriggers;
    s.enters[runOf] += runEnters;
  };
  for (State::Pair& p : s.fresh) {
    if (p.a != runOf) {
      endRun();
      runOf = p.a;
      runTriggers = runEnters = 0;
    }
    if (old < s.dropped.size()) {
      const uint64_t ia = s.ids[p.a], ib = s.ids[p.b];
      uint64_t oa = 0, ob = 0;
      for (; old < s.dropped.size(); ++old) {
        oa = s.previousIds[s.dropped[old].a];
        ob = s.previousIds[s.dropped[old].b];
        if (!before(oa, ob, ia, ib)) break;
        s.exits.push_back(static_cast<uint32_t>(old));
      }
      if (old < s.dropped.size() && oa == ia && ob == ib) {
        if (s.dropped[old].trigger != p.trigger)
          s.exits.push_back(static_cast<uint32_t>(old));
        else
          p.entered = false;
        ++old;
      }
    }
    if (p.trigger) {
      ++runTriggers;
      ++s.triggerPairs[p.b];
    }
    if (p.entered) {
      ++runEnters;
      ++s.enters[p.b];
      ++s.entered;
    }
  }
  endRun();
  for (; old < s.dropped.size(); ++old) s.exits.push_back(static_cast<uint32_t>(old));
}

// Kept pairs (at the front of s.pairs) and fresh ones, both in order, merged in place.
void Merge(State& s) {
  if (s.pairs.empty()) {
    std::swap(s.pairs, s.fresh);
    return;
  }
  size_t i = s.pairs.size(), j = s.fresh.size(), w = i + j;
  s.pairs.resize(w);
  while (j > 0) {
    if (i > 0 && s.pairs[i - 1].Key() > s.fresh[j - 1].Key())
      s.pairs[--w] = s.pairs[--i];
    else
      s.pairs[--w] = s.fresh[--j];
  }
}

uint64_t KindBit(uint32_t kind) { return uint64_t{1} << std::min<uint32_t>(kind, 63); }

// Whether the entry's object is live and has a component of a kind that may take stays. Its kinds
// are looked at again only when its components changed since they were last looked at (components
// join at the end of the list, so the same number with the same last one are the same components).
bool TakesStays(State& s, State::Entry& e, uint64_t stayKinds) {
  SceneObject* o = e.object;
  if (!IsAlive(o) || !o->ActiveInHierarchy()) return false;
  const auto& comps = o->Components();
  const uint64_t last = comps.empty() ? 0 : comps.back()->InstanceId();
  if (e.kindsCount != comps.size() || e.kindsLast != last) {
    e.kindsCount = static_cast<uint32_t>(comps.size());
    e.kindsLast = last;
    e.contactKinds = 0;
    for (auto& c : comps) {
      const uint32_t kind = KindOf(s, c.get());
      if (s.kinds[kind].contact) e.contactKinds |= KindBit(kind);
    }
  }
  return (e.contactKinds & stayKinds) != 0;
}

// The kinds that take trigger contacts and are not known to leave stays alone.
uint64_t StayKinds(const State& s) {
  uint64_t bits = 0;
  for (uint32_t i = 0; i < s.kinds.size(); ++i)
    if (s.kinds[i].contact && s.kinds[i].stays != State::Stays::Ignored) bits |= KindBit(i);
  return bits;
}

// The enters of the fresh pairs. Objects whose receivers all keep their trigger contacts to
// themselves (at the start of the enters) are told theirs after the others', each object all of its
// own in the order of its pairs: in a pile every piece is told of every other, and so each piece's
// work is done in one place rather than a little of it at every pair.
void TellEnters(State& s) {
  using Phase = State::Phase;
  const uint32_t n = static_cast<uint32_t>(s.entries.size());
  s.apart.assign(n, 0);
  for (uint32_t i = 0; i < n; ++i) {
    State::Entry& e = s.entries[i];
    if (s.enters[i] == 0 || !Check(s, e)) continue;
    bool keeps = true;
    for (uint32_t r = e.receiversFrom; r < e.receiversFrom + e.receiversCount && keeps; ++r)
      keeps = !s.receivers[r].contact || s.kinds[s.receivers[r].kind].keeps;
    s.apart[i] = keeps;
  }
  // An object with more than one collider is told in the order of all their pairs: with the others.
  s.objectsApart.clear();
  for (uint32_t i = 0; i < n; ++i)
    if (s.apart[i]) s.objectsApart.emplace_back(s.others[i].objectId, i);
  std::sort(s.objectsApart.begin(), s.objectsApart.end());
  for (size_t k = 1; k < s.objectsApart.size(); ++k)
    if (s.objectsApart[k].first == s.objectsApart[k - 1].first)
      s.apart[s.objectsApart[k].second] = s.apart[s.objectsApart[k - 1].second] = 0;
  auto apart = [&](uint32_t i, const State::Pair& p) { return p.trigger && s.apart[i]; };
  // One walk of the fresh pairs: the others are told pair by pair, and for each object told apart
  // the partners its pairs name beside it are noted as runs of partners one after another, in the
  // order they come: the earlier partners (pairs that name it second) before its own, the run under
  // way kept by entry until one that does not follow it ends it.
  s.runs.clear();
  s.pending.assign(n, {0, 0, 0});
  auto note = [&](uint32_t x, uint32_t partner) {
    State::Run& r = s.pending[x];
    if (r.count > 0 && r.first + r.count == partner) {
      ++r.count;
      return;
    }
    if (r.count > 0) s.runs.push_back(r);
    r = {x, partner, 1};
  };
  for (const State::Pair& p : s.fresh) {
    if (!p.entered) continue;
    if (apart(p.a, p))
      note(p.a, p.b);
    else
      DeliverToEntry<Phase::Enter>(s, p.a, p.b, p.trigger);
    if (apart(p.b, p))
      note(p.b, p.a);
    else
      DeliverToEntry<Phase::Enter>(s, p.b, p.a, p.trigger);
  }
  for (const State::Run& r : s.pending)
    if (r.count > 0) s.runs.push_back(r);
  // Then each object told apart, in the entries' order, its runs in the order they came: in a pile,
  // two runs a piece.
  s.runsOf.assign(n + 1, 0);
  for (const State::Run& r : s.runs) ++s.runsOf[r.entry + 1];
  for (uint32_t i = 0; i < n; ++i) s.runsOf[i + 1] += s.runsOf[i];
  s.placed.resize(s.runs.size());
  s.cursor.assign(s.runsOf.begin(), s.runsOf.end() - 1);
  for (const State::Run& r : s.runs) s.placed[s.cursor[r.entry]++] = r;
  for (const State::Run& r : s.placed) DeliverRunToEntry(s, r.entry, r.first, r.count);
  for (auto* v : {&s.runs, &s.placed})
    if (v->capacity() > std::max<size_t>(4096, s.fresh.size() / 8)) std::vector<State::Run>().swap(*v);
}

// Empties a scratch list, and lets it go when it holds far more than the passes now need.
void Trim(std::vector<State::Pair>& v, size_t kept) {
  v.clear();
  if (v.capacity() > std::max<size_t>(4096, kept / 8)) std::vector<State::Pair>().swap(v);
}

// The last pass's pairs renumbered to this pass's entries: those whose sides both stayed unchanged
// at the front of the pairs, the rest moved to the dropped ones (when most entries changed, the pairs
// become the dropped ones and give up the few they keep); the trigger pairs counted by entry lose the
// dropped ones.
void RenumberKept(State& s, uint32_t changed) {
  const uint32_t n = static_cast<uint32_t>(s.entries.size());
  if (changed == n) {
    // Every pair is looked for again.
    std::swap(s.pairs, s.dropped);
    s.pairs.clear();
    std::fill(s.triggerPairs.begin(), s.triggerPairs.end(), 0);
    return;
  }
  const bool most = changed > n / 2;
  if (most) std::swap(s.pairs, s.dropped);
  std::vector<State::Pair>& from = most ? s.dropped : s.pairs;
  std::vector<State::Pair>& to = most ? s.pairs : s.dropped;
  size_t stay = 0;
  for (size_t i = 0; i < from.size(); ++i) {
    State::Pair p = from[i];
    const uint32_t a = s.oldToNew[p.a], b = s.oldToNew[p.b];
    const bool kept = a != State::kGone && b != State::kGone && !s.dirty[a] && !s.dirty[b];
    if (!kept && p.trigger) {
      if (a != State::kGone) --s.triggerPairs[a];
      if (b != State::kGone) --s.triggerPairs[b];
    }
    if (kept) {
      p.a = a;
      p.b = b;
      p.entered = false;
    }
    if (kept == !most)
      from[stay++] = p;
    else
      to.push_back(p);
  }
  s.work += static_cast<long long>(from.size());
  from.resize(stay);
}

// With this pass's entries those of the last (none came or went) and few of them changed, the last
// pass's pairs with a changed side are found in their first sides' runs rather than by walking every
// pair. When
// the fresh pairs are just those, of the same kinds (a piece carried over a pile it stays on), no
// pair came or went: the pairs stay as they are, told nothing. False, with the pairs untouched, when
// any came, went or changed its kind, or when looking them up would cost more than the walk.
bool KeptAsTheyWere(State& s, uint32_t changed) {
  const uint32_t n = static_cast<uint32_t>(s.entries.size());
  if (changed >= n / 32 || s.pairs.size() >= std::numeric_limits<uint32_t>::max()) return false;
  // Where each entry's run of pairs (those naming it first) begins: found once while the pairs stay
  // as they are, for every pass that carries a piece over them.
  if (!s.runStartsKnown) {
    s.runStart.assign(n + 1, 0);
    for (const State::Pair& p : s.pairs) ++s.runStart[p.a + 1];
    for (uint32_t i = 0; i < n; ++i) s.runStart[i + 1] += s.runStart[i];
    s.work += static_cast<long long>(s.pairs.size());
    s.runStartsKnown = true;
  }
  // The pair (a, b) in a's run: its last one (a piece carried is often the newest), else looked for.
  auto find = [&](uint32_t a, uint32_t b) -> const State::Pair* {
    const State::Pair* first = s.pairs.data() + s.runStart[a];
    const State::Pair* last = s.pairs.data() + s.runStart[a + 1];
    if (first == last) return nullptr;
    const uint64_t k = uint64_t{a} << 32 | b;
    const State::Pair* p = (last - 1)->b == b ? last - 1 : std::lower_bound(first, last, k, [](const State::Pair& q, uint64_t x) {
      return q.Key() < x;
    });
    return p != last && p->Key() == k ? p : nullptr;
  };
  // Each kept pair with a changed side is looked for among the fresh ones, once: from its first side's
  // run, or, when only its second side changed, in the run of the first.
  size_t matched = 0;
  auto same = [&](const State::Pair& p) {
    ++s.work;
    auto f = std::lower_bound(s.fresh.begin(), s.fresh.end(), p.Key(),
                              [](const State::Pair& q, uint64_t x) { return q.Key() < x; });
    return f != s.fresh.end() && f->Key() == p.Key() && f->trigger == p.trigger;
  };
  for (uint32_t d = 0; d < n; ++d) {
    if (!s.dirty[d]) continue;
    for (uint32_t a = 0; a < d; ++a) {
      if (s.dirty[a]) continue;
      const State::Pair* p = find(a, d);
      if (!p) continue;
      if (!same(*p)) return false;
      ++matched;
    }
    for (uint32_t k = s.runStart[d]; k < s.runStart[d + 1]; ++k) {
      if (!same(s.pairs[k])) return false;
      ++matched;
    }
  }
  return matched == s.fresh.size();
}

}  // namespace

long long Physics2D::ContactPairTests() { return S().pairTests; }

long long Physics2D::ContactPairWork() { return S().work; }


void ContactHandler::OnContactStay(Collider2D* other) {
  (void)other;
  defaultStayRan = true;
}

void ContactHandler::OnContactEnters(const ContactPartner* others, size_t count, bool allLive) {
  for (size_t i = 0; i < count; ++i) {
    detail::contactEvent.otherId = others[i].objectId;
    OnContactEnter(allLive || IsAlive(others[i].collider) ? others[i].collider : nullptr);
    --detail::contactEvent.entersComing;
  }
}

size_t Physics2D::ContactPairCount() { return S().pairs.size(); }

size_t Physics2D::ContactPairBytes() {
  const State& s = S();
  auto bytes = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
  return bytes(s.pairs) + bytes(s.dropped) + bytes(s.fresh) + bytes(s.exits) + bytes(s.previousSides) + bytes(s.sides) +
         bytes(s.known) + bytes(s.ids) + bytes(s.previousIds) + bytes(s.oldToNew) + bytes(s.dirty) +
         bytes(s.triggerPairs) + bytes(s.enters) + bytes(s.apart) + bytes(s.cursor) + bytes(s.runsOf) +
         bytes(s.pending) + bytes(s.runs) + bytes(s.placed) + bytes(s.runStart);
}

void Physics2D::RunContacts() {
  State& s = S();
  if (s.dispatching) return;
  using Phase = State::Phase;
  s.world = &World::Get();

  s.entries.clear();
  s.bounds.clear();
  s.others.clear();
  s.ids.clear();
  for (Collider2D* c : Colliders(s)) {
    if (!c->IsLive()) continue;
    const Shape2D& sh = c->WorldShape();
    if (sh.Empty()) continue;
    SceneObject* o = c->GetObject();
    s.bounds.push_back({sh.min.x, sh.max.x, sh.min.y, sh.max.y, o, sh.box, c->isTrigger});
    s.others.push_back({c, o, o->InstanceId()});
    State::Entry& e = s.entries.emplace_back();
    e.shape = &sh;
    e.object = o;
    e.id = c->InstanceId();
    s.ids.push_back(e.id);
    e.trigger = c->isTrigger;
    e.collider = c;
    e.version = c->ShapeVersion();
  }
  const uint32_t n = static_cast<uint32_t>(s.entries.size());

  // What came, went or changed since the last pass, both lists in the order of the colliders' ids.
  s.dirty.assign(n, 1);
  s.triggerPairs.assign(n, 0);
  s.oldToNew.assign(s.known.size(), State::kGone);
  uint32_t changed = 0;
  bool gone = false;
  size_t k = 0;
  for (uint32_t i = 0; i < n; ++i) {
    State::Entry& e = s.entries[i];
    for (; k < s.known.size() && s.previousIds[k] < e.id; ++k) gone = true;
    if (k < s.known.size() && s.previousIds[k] == e.id) {
      const State::Known& w = s.known[k];
      s.oldToNew[k] = i;
      s.dirty[i] = w.version != e.version || w.trigger != e.trigger;
      e.kindsCount = w.componentCount;
      e.kindsLast = w.lastComponent;
      e.contactKinds = w.contactKinds;
      s.triggerPairs[i] = w.triggerPairs;
      ++k;
    }
    changed += s.dirty[i];
  }
  gone = gone || k < s.known.size();

  // A pair whose colliders both stayed and did not change touches as it did: only pairs with a side
  // that came or changed are looked for. A pass where nothing did keeps every pair as it is.
  const bool search = changed > 0 || gone;
  s.exits.clear();
  // Whether this pass tells enters: it found pairs that came (or changed their kind).
  bool told = search;
  if (search) {
    s.pairTests = 0;
    s.dropped.clear();
    BuildGrid(s, !gone && n == s.known.size(), changed);
    FindFresh(s, changed);
    s.work += s.pairTests;
    if (!gone && n == s.known.size() && KeptAsTheyWere(s, changed)) {
      told = false;
    } else {
      RenumberKept(s, changed);
      Compare(s);
      s.runStartsKnown = false;
    }
  }

  // Tell both sides: exits, enters, then stays. Handlers may change anything; the pair lists stay
  // put until the next pass.
  s.receivers.clear();
  s.dispatching = true;
  s.toldFrom = s.world->StructureVersion();
  for (uint32_t i : s.exits) {
    const State::Pair& p = s.dropped[i];
    const State::Side &a = s.previousSides[p.a], &b = s.previousSides[p.b];
    DeliverExit(s, a, b, p.trigger);
    DeliverExit(s, b, a, p.trigger);
  }
  if (told) {
    TellEnters(s);
    detail::contactEvent.entersComing = 0;
    Merge(s);
  }
  // Stays only while an object in a pair with a trigger may take them: otherwise no handler would
  // be called. A kind learnt to leave them alone may leave none that takes them.
  auto anyTakesStays = [&] {
    if (s.pairs.empty() || (told && s.entered == s.pairs.size())) return false;
    const uint64_t stayKinds = StayKinds(s);
    for (uint32_t i = 0; i < n; ++i)
      if (s.triggerPairs[i] > 0 && TakesStays(s, s.entries[i], stayKinds)) return true;
    return false;
  };
  if (anyTakesStays()) {
    uint64_t learnt = s.learnt;
    // After a pass that told no enters, none is new.
    for (const State::Pair& p : s.pairs) {
      ++s.work;
      if (!p.trigger || (told && p.entered)) continue;
      DeliverToEntry<Phase::Stay>(s, p.a, p.b, true);
      DeliverToEntry<Phase::Stay>(s, p.b, p.a, true);
      if (s.learnt != learnt) {
        learnt = s.learnt;
        if (!anyTakesStays()) break;
      }
    }
  }
  s.dispatching = false;
  detail::contactEvent.otherId = 0;

  // What the next pass compares with: this one's entries, and, when they changed, their references.
  if (search) {
    s.sides.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
      s.sides[i].collider.Reset(s.entries[i].collider);
      s.sides[i].object.Reset(s.entries[i].object);
    }
    std::swap(s.previousSides, s.sides);
    s.sides.clear();
  }
  std::swap(s.ids, s.previousIds);
  s.known.resize(n);
  for (uint32_t i = 0; i < n; ++i) {
    const State::Entry& e = s.entries[i];
    s.known[i] = {e.version, e.kindsLast, e.contactKinds, e.kindsCount, s.triggerPairs[i], e.trigger};
  }
  Trim(s.dropped, s.pairs.size());
  Trim(s.fresh, s.pairs.size());
}

}  // namespace engine
