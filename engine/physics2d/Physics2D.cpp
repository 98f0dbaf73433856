#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Runtime.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/object/Scene.h"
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
    uint32_t entered : 1;  // new in this pass: told enter, not stay
  };
  // A collider of a pass as the pairs kept from it name it: references, since either may go before
  // the next pass.
  struct Side {
    Ref<Collider2D> collider;
    Ref<SceneObject> object;
  };
  // A live collider of this pass. Within a pass raw pointers are safe: nothing is released before
  // the end of the frame.
  struct Entry {
    float minX, maxX, minY, maxY;
    Collider2D* collider;
    const Shape2D* shape;
    SceneObject* object;
    uint64_t id;
    bool trigger;
    int64_t cellX = 0, cellY = 0, cellX1 = 0, cellY1 = 0;  // the grid cells its bounds cover
    // Its object's receivers as found at its last delivery in this pass, with how many components
    // it had and its last: found again only when those change.
    const Component* lastComponent = nullptr;
    uint32_t componentCount = 0, receiversFrom = 0, receiversCount = 0;
    bool receiversKnown = false;
    // As its object was after `checkedAt` handler calls: live (there and active), and with a
    // receiver that takes stays. Nothing changes it until a handler runs.
    uint64_t checkedAt = 0;
    bool live = false, takesStays = false;
  };
  enum class Phase { Enter, Stay, Exit };
  enum class Stays : uint8_t { Unknown, Ignored, Taken };
  struct HandlerKind {
    const std::type_info* type;
    bool contact, collide;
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
  std::vector<Pair> previous, current;
  std::vector<Side> previousSides, sides;  // the side lists previous and current name
  std::vector<uint64_t> previousIds;       // the ids of previousSides' colliders, kept once they are gone
  std::vector<Entry> entries;
  std::vector<float> extents;                      // scratch for the cell size
  // An entry in one of its cells, with whether the cell is in its first column and its first row.
  struct Cell {
    uint64_t key;
    uint32_t entry;
    bool firstColumn, firstRow;
    bool operator<(const Cell& o) const { return key != o.key ? key < o.key : entry < o.entry; }
  };
  std::vector<Cell> cells;  // sorted so a cell's entries are together
  std::vector<uint32_t> large;                     // entries over too many cells: tested against all
  enum class Place : uint8_t { Grid, Large, None };
  std::vector<Place> placeOf;                      // by entry
  std::vector<uint32_t> partners;                  // of one entry, later ones it touches
  long long pairTests = 0;                         // of the last pass
  std::vector<uint32_t> exits;                     // places in previous of the pairs that ended
  std::vector<Receiver> receivers;                 // the entries' receivers; past them, an exit's
  std::vector<HandlerKind> kinds;  // which component types handle contacts, learnt as they come
  uint64_t calls = 1;              // handlers called so far: what entries were checked after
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
void Collect(Test&& test, unsigned mask, std::vector<Collider2D*>& out) {
  out.clear();
  for (Collider2D* c : Colliders(S()))
    if (c->IsLive() && OnMask(c, mask) && test(c)) out.push_back(c);
  Physics2D::SortForQuery(out);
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
  s.kinds.push_back({t, dynamic_cast<ContactHandler*>(c) != nullptr, dynamic_cast<CollideHandler*>(c) != nullptr});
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

// Tells o's receivers s.receivers[from, from + count) of one event.
template <Physics2D::State::Phase phase>
inline void Tell(Physics2D::State& s, SceneObject* o, size_t from, size_t count, bool trigger, Collider2D* mine,
                 Collider2D* other, SceneObject* otherObject) {
  using Phase = Physics2D::State::Phase;
  using Stays = Physics2D::State::Stays;
  for (size_t i = from; i < from + count; ++i) {
    const Physics2D::State::Receiver r = s.receivers[i];
    if (trigger ? !r.contact : !r.collide) continue;
    if constexpr (phase == Phase::Stay)
      if (s.kinds[r.kind].stays == Stays::Ignored) continue;
    Component* c = r.component;
    if (c->IsDestroyed() || !c->Enabled() || !o->ActiveInHierarchy()) continue;
    // An earlier handler may have destroyed the other side.
    Collider2D* otherLive = IsAlive(other) ? other : nullptr;
    ++s.calls;
    if (trigger) {
      if constexpr (phase == Phase::Enter) r.contact->OnContactEnter(otherLive);
      if constexpr (phase == Phase::Stay) {
        const bool learn = s.kinds[r.kind].stays == Stays::Unknown;
        defaultStayRan = false;
        r.contact->OnContactStay(otherLive);
        if (learn) s.kinds[r.kind].stays = defaultStayRan ? Stays::Ignored : Stays::Taken;
      }
      if constexpr (phase == Phase::Exit) r.contact->OnContactExit(otherLive);
    } else {
      Collision2D col{otherLive, IsAlive(mine) ? mine : nullptr, IsAlive(otherObject) ? otherObject : nullptr};
      if constexpr (phase == Phase::Enter) r.collide->OnCollideEnter(col);
      if constexpr (phase == Phase::Exit) r.collide->OnCollideExit(col);
    }
  }
}

// An enter or a stay, to the side of entry `mine` of a pair of this pass.
// Objects that are inactive or gone are skipped, and so are stays to objects whose receivers all
// leave them alone; what is known of the object holds until a handler is called.
template <Physics2D::State::Phase phase>
inline void DeliverToEntry(Physics2D::State& s, uint32_t mine, uint32_t other, bool trigger) {
  Physics2D::State::Entry& e = s.entries[mine];
  SceneObject* o = e.object;
  if (e.checkedAt != s.calls) {
    e.checkedAt = s.calls;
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
  if (!e.live) return;
  if constexpr (phase == Physics2D::State::Phase::Stay)
    if (!e.takesStays) return;
  const Physics2D::State::Entry& f = s.entries[other];
  Tell<phase>(s, o, e.receiversFrom, e.receiversCount, trigger, e.collider, f.collider, f.object);
}

// An exit, to one side of a pair of the last pass: its colliders and objects as they are now.
void DeliverExit(Physics2D::State& s, const Physics2D::State::Side& mine, const Physics2D::State::Side& other,
                 bool trigger) {
  SceneObject* o = mine.object.Get();
  if (!IsAlive(o) || !o->ActiveInHierarchy()) return;
  // Past the entries' receivers, dropped again once told.
  const size_t from = s.receivers.size();
  FindReceivers(s, o);
  Tell<Physics2D::State::Phase::Exit>(s, o, from, s.receivers.size() - from, trigger, mine.collider.Get(),
                                      other.collider.Get(), other.object.Get());
  s.receivers.resize(from);
}

}  // namespace

namespace {

// Entries spanning more cells than this go to the list tested against every entry.
constexpr int64_t kMaxCellsPerEntry = 64;
// Cell coordinates beyond this do not fit the key.
constexpr double kMaxCell = 1 << 30;

// About the size of a typical outline, so most cover one to four cells: the middle extent.
double CellSize(Physics2D::State& s) {
  s.extents.clear();
  for (const auto& e : s.entries) {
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
bool CellsOf(const Physics2D::State::Entry& e, double cell, CellRange& r) {
  const double x0 = CellOf(e.minX, cell), x1 = CellOf(e.maxX, cell);
  const double y0 = CellOf(e.minY, cell), y1 = CellOf(e.maxY, cell);
  for (double v : {x0, x1, y0, y1})
    if (!(std::abs(v) < kMaxCell)) return false;
  if ((x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<double>(kMaxCellsPerEntry)) return false;
  r = {static_cast<int64_t>(x0), static_cast<int64_t>(x1), static_cast<int64_t>(y0), static_cast<int64_t>(y1)};
  return true;
}

// Closed bounds: outlines that only touch meet.
bool BoundsMeet(const Physics2D::State::Entry& e, const Physics2D::State::Entry& f) {
  return e.minX <= f.maxX && f.minX <= e.maxX && e.minY <= f.maxY && f.minY <= e.maxY;
}

// j joins i's partners when their outlines overlap.
void Exact(Physics2D::State& s, uint32_t i, uint32_t j) {
  const Physics2D::State::Entry& e = s.entries[i];
  const Physics2D::State::Entry& f = s.entries[j];
  if (f.object == e.object || !BoundsMeet(e, f)) return;
  // The exact test walks the first outline's edges against the second's bounds: the one reaching
  // further left (most often the wider) skips more of them.
  const bool eLeft = e.minX <= f.minX;
  if (eLeft ? Geometry2D::Overlap(*e.shape, *f.shape) : Geometry2D::Overlap(*f.shape, *e.shape)) s.partners.push_back(j);
}

}  // namespace

long long Physics2D::ContactPairTests() { return S().pairTests; }

void ContactHandler::OnContactStay(Collider2D* other) {
  (void)other;
  defaultStayRan = true;
}

size_t Physics2D::ContactPairCount() { return S().previous.size(); }

size_t Physics2D::ContactPairBytes() {
  const State& s = S();
  return (s.previous.capacity() + s.current.capacity()) * sizeof(State::Pair) + s.exits.capacity() * sizeof(uint32_t) +
         (s.previousSides.capacity() + s.sides.capacity()) * sizeof(State::Side) +
         s.previousIds.capacity() * sizeof(uint64_t);
}

void Physics2D::RunContacts() {
  State& s = S();
  if (s.dispatching) return;
  using Phase = State::Phase;

  // Broad phase over the bounds (a grid), then the exact test.
  s.entries.clear();
  for (Collider2D* c : Colliders(s)) {
    if (!c->IsLive()) continue;
    const Shape2D& sh = c->WorldShape();
    if (sh.Empty()) continue;
    s.entries.push_back(
        {sh.min.x, sh.max.x, sh.min.y, sh.max.y, c, &sh, c->GetObject(), c->InstanceId(), c->isTrigger});
  }
  s.pairTests = 0;
  const double cell = CellSize(s);
  s.cells.clear();
  s.large.clear();
  using Place = State::Place;
  s.placeOf.assign(s.entries.size(), Place::Grid);
  for (uint32_t i = 0; i < s.entries.size(); ++i) {
    State::Entry& e = s.entries[i];
    CellRange r;
    if (!CellsOf(e, cell, r)) {
      // Bounds that do not read (not a number) meet nothing.
      const bool nan = std::isnan(e.minX) || std::isnan(e.maxX) || std::isnan(e.minY) || std::isnan(e.maxY);
      s.placeOf[i] = nan ? Place::None : Place::Large;
      if (!nan) s.large.push_back(i);
      continue;
    }
    e.cellX = r.x0;
    e.cellX1 = r.x1;
    e.cellY = r.y0;
    e.cellY1 = r.y1;
    for (int64_t y = r.y0; y <= r.y1; ++y)
      for (int64_t x = r.x0; x <= r.x1; ++x) s.cells.push_back({CellKey(x, y), i, x == r.x0, y == r.y0});
  }
  std::sort(s.cells.begin(), s.cells.end());

  // Each pair found is compared with the last pass's at once, both lists in the order of their
  // colliders' ids: the last pass's pairs before it ended, the one that matches it went on.
  s.exits.clear();
  s.current.clear();
  size_t old = 0;
  auto before = [](uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 != a2 ? a1 < a2 : b1 < b2; };
  auto oldIds = [&](size_t i, uint64_t& a, uint64_t& b) {
    a = s.previousIds[s.previous[i].a];
    b = s.previousIds[s.previous[i].b];
  };
  auto found = [&](uint32_t a, uint32_t b) {
    const uint64_t ia = s.entries[a].id, ib = s.entries[b].id;
    const bool trigger = s.entries[a].trigger || s.entries[b].trigger;
    uint64_t oa = 0, ob = 0;
    for (; old < s.previous.size(); ++old) {
      oldIds(old, oa, ob);
      if (!before(oa, ob, ia, ib)) break;
      s.exits.push_back(static_cast<uint32_t>(old));
    }
    bool entered = true;
    if (old < s.previous.size() && oa == ia && ob == ib) {
      // A trigger switched on or off ends the one kind of contact and starts the other.
      if (s.previous[old].trigger != trigger)
        s.exits.push_back(static_cast<uint32_t>(old));
      else
        entered = false;
      ++old;
    }
    State::Pair p{};
    p.a = a;
    p.b = b;
    p.trigger = trigger;
    p.entered = entered;
    s.current.push_back(p);
  };

  // Entries are in creation order: each finds the later ones it touches, so the pairs come out in
  // the order of their colliders. A large entry tests every later one; one in the grid the later
  // ones in its cells (each in one cell only: the one holding the lower-left corner of where their
  // bounds would meet, which lies in both, so in the first column and row of one of them) and the
  // later large ones.
  for (uint32_t a = 0; a < s.entries.size(); ++a) {
    const State::Entry& e = s.entries[a];
    s.partners.clear();
    if (s.placeOf[a] == Place::Large) {
      for (uint32_t b = a + 1; b < s.entries.size(); ++b) {
        ++s.pairTests;
        Exact(s, a, b);
      }
    } else if (s.placeOf[a] == Place::Grid) {
      for (int64_t y = e.cellY; y <= e.cellY1; ++y)
        for (int64_t x = e.cellX; x <= e.cellX1; ++x) {
          const uint64_t key = CellKey(x, y);
          const bool column = x == e.cellX, row = y == e.cellY;
          for (auto it = std::upper_bound(s.cells.begin(), s.cells.end(), State::Cell{key, a, false, false});
               it != s.cells.end() && it->key == key; ++it) {
            ++s.pairTests;
            if ((column || it->firstColumn) && (row || it->firstRow)) Exact(s, a, it->entry);
          }
        }
      for (auto l = std::upper_bound(s.large.begin(), s.large.end(), a); l != s.large.end(); ++l) {
        ++s.pairTests;
        Exact(s, a, *l);
      }
      // Partners from one cell come in order already: a pile at one spot is all in one.
      if (!std::is_sorted(s.partners.begin(), s.partners.end())) std::sort(s.partners.begin(), s.partners.end());
    }
    for (uint32_t b : s.partners) found(a, b);
  }
  for (; old < s.previous.size(); ++old) s.exits.push_back(static_cast<uint32_t>(old));

  // Tell both sides: exits, enters, then stays. Handlers may change anything; the pair lists stay
  // put until the next pass.
  s.receivers.clear();
  s.dispatching = true;
  for (uint32_t i : s.exits) {
    const State::Pair& p = s.previous[i];
    const State::Side &a = s.previousSides[p.a], &b = s.previousSides[p.b];
    DeliverExit(s, a, b, p.trigger);
    DeliverExit(s, b, a, p.trigger);
  }
  for (const State::Pair& p : s.current)
    if (p.entered) {
      DeliverToEntry<Phase::Enter>(s, p.a, p.b, p.trigger);
      DeliverToEntry<Phase::Enter>(s, p.b, p.a, p.trigger);
    }
  for (const State::Pair& p : s.current)
    if (!p.entered && p.trigger) {
      DeliverToEntry<Phase::Stay>(s, p.a, p.b, true);
      DeliverToEntry<Phase::Stay>(s, p.b, p.a, true);
    }
  s.dispatching = false;

  // The sides the kept pairs name, for the next pass (the comparison is done with the last ones).
  s.sides.resize(s.entries.size());
  s.previousIds.resize(s.entries.size());
  for (size_t i = 0; i < s.entries.size(); ++i) {
    const State::Entry& e = s.entries[i];
    s.previousIds[i] = e.id;
    s.sides[i].collider.Reset(e.collider);
    s.sides[i].object.Reset(e.object);
  }
  std::swap(s.previous, s.current);
  std::swap(s.previousSides, s.sides);
}

}  // namespace engine
