#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/host/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

namespace engine {

struct Physics2D::State {
  struct Pair {
    uint64_t a = 0, b = 0;  // instance ids, a < b
    Ref<Collider2D> ca, cb;
    Ref<SceneObject> oa, ob;
    bool trigger = false;
  };
  struct Entry {
    float minX, maxX, minY, maxY;
    Collider2D* collider;
    const Shape2D* shape;
    SceneObject* object;
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    const Pair* pair;
    Phase phase;
  };

  std::vector<Collider2D*> colliders;  // registered, by instance id
  std::vector<Pair> previous, current;
  std::vector<Entry> sweep;
  std::vector<Event> exits, enters, stays;
  std::vector<Ref<Component>> receivers;
  bool dispatching = false;
};

namespace {

Physics2D::State& S() { return Engine::Current().Service<Physics2D::State>(); }

bool OnMask(const Collider2D* c, unsigned mask) {
  int layer = c->GetObject()->Layer();
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// Position of an object in the depth-first order of the loaded scenes.
void HierarchyPath(const SceneObject* o, std::vector<int>& path) {
  path.clear();
  for (const SceneObject* p = o; p; p = p->Parent()) path.push_back(p->GetTransform()->SiblingIndex());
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

struct QueryKey {
  float z;
  std::vector<int> path;
  int component;
};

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

QueryKey KeyOf(const Collider2D* c) {
  QueryKey k;
  k.z = c->GetTransform()->LocalToWorld().m[2][3];
  HierarchyPath(c->GetObject(), k.path);
  k.component = ComponentIndex(c);
  return k;
}

template <class Test>
void Collect(Test&& test, unsigned mask, std::vector<Collider2D*>& out) {
  out.clear();
  for (Collider2D* c : S().colliders)
    if (c->IsLive() && OnMask(c, mask) && test(c)) out.push_back(c);
  Physics2D::SortForQuery(out);
}

}  // namespace

void Physics2D::SortForQuery(std::vector<Collider2D*>& colliders) {
  if (colliders.size() < 2) return;
  std::vector<std::pair<QueryKey, Collider2D*>> keyed;
  keyed.reserve(colliders.size());
  for (Collider2D* c : colliders) keyed.emplace_back(KeyOf(c), c);
  std::stable_sort(keyed.begin(), keyed.end(), [](auto& x, auto& y) { return Before(x.first, y.first); });
  for (size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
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
  for (Collider2D* c : S().colliders) {
    float f = 0;
    if (c->IsLive() && OnMask(c, layerMask) && Geometry2D::Linecast(c->WorldShape(), from, to, f)) {
      hits.push_back({c, Vec2::LerpUnclamped(from, to, f), f, f * length});
      ordered.push_back(c);
    }
  }
  // Nearest first; equal fractions keep query order.
  SortForQuery(ordered);
  auto rank = [&](const Collider2D* c) { return std::find(ordered.begin(), ordered.end(), c) - ordered.begin(); };
  std::sort(hits.begin(), hits.end(), [&](const RaycastHit2D& x, const RaycastHit2D& y) {
    return x.fraction != y.fraction ? x.fraction < y.fraction : rank(x.collider) < rank(y.collider);
  });
  return hits;
}

std::optional<RaycastHit2D> Physics2D::Linecast(Vec2 from, Vec2 to, unsigned layerMask) {
  auto hits = LinecastAll(from, to, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits[0];
}

int Physics2D::ColliderCount() {
  int n = 0;
  for (Collider2D* c : S().colliders)
    if (c->IsLive()) ++n;
  return n;
}

void Physics2D::Register(Collider2D* c) {
  auto& v = S().colliders;
  auto at = std::lower_bound(v.begin(), v.end(), c->InstanceId(),
                             [](Collider2D* x, uint64_t id) { return x->InstanceId() < id; });
  v.insert(at, c);
}

void Physics2D::Unregister(Collider2D* c) {
  if (!Engine::HasCurrent()) return;
  auto& v = S().colliders;
  auto it = std::find(v.begin(), v.end(), c);
  if (it != v.end()) v.erase(it);
}

void Physics2D::RunContacts() {
  State& s = S();
  if (s.dispatching) return;

  // Broad phase: sweep along x over the bounds, then the exact test.
  s.sweep.clear();
  for (Collider2D* c : s.colliders) {
    if (!c->IsLive()) continue;
    const Shape2D& sh = c->WorldShape();
    if (sh.Empty()) continue;
    s.sweep.push_back({sh.min.x, sh.max.x, sh.min.y, sh.max.y, c, &sh, c->GetObject()});
  }
  std::sort(s.sweep.begin(), s.sweep.end(), [](const State::Entry& x, const State::Entry& y) {
    return x.minX != y.minX ? x.minX < y.minX : x.collider->InstanceId() < y.collider->InstanceId();
  });
  s.current.clear();
  for (size_t i = 0; i < s.sweep.size(); ++i) {
    const State::Entry& e = s.sweep[i];
    for (size_t j = i + 1; j < s.sweep.size() && s.sweep[j].minX <= e.maxX; ++j) {
      const State::Entry& f = s.sweep[j];
      if (f.minY > e.maxY || f.maxY < e.minY || f.object == e.object) continue;
      if (!Geometry2D::Overlap(*e.shape, *f.shape)) continue;
      bool eFirst = e.collider->InstanceId() < f.collider->InstanceId();
      const State::Entry& lo = eFirst ? e : f;
      const State::Entry& hi = eFirst ? f : e;
      State::Pair p;
      p.a = lo.collider->InstanceId();
      p.b = hi.collider->InstanceId();
      p.ca.Reset(lo.collider);
      p.cb.Reset(hi.collider);
      p.oa.Reset(lo.object);
      p.ob.Reset(hi.object);
      p.trigger = lo.collider->isTrigger || hi.collider->isTrigger;
      s.current.push_back(std::move(p));
    }
  }
  auto byIds = [](const State::Pair& x, const State::Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; };
  std::sort(s.current.begin(), s.current.end(), byIds);

  // Compare with the last pass.
  s.exits.clear();
  s.enters.clear();
  s.stays.clear();
  size_t i = 0, j = 0;
  while (i < s.previous.size() || j < s.current.size()) {
    if (j == s.current.size() || (i < s.previous.size() && byIds(s.previous[i], s.current[j]))) {
      s.exits.push_back({&s.previous[i++], State::Phase::Exit});
    } else if (i == s.previous.size() || byIds(s.current[j], s.previous[i])) {
      s.enters.push_back({&s.current[j++], State::Phase::Enter});
    } else {
      if (s.previous[i].trigger != s.current[j].trigger) {
        s.exits.push_back({&s.previous[i], State::Phase::Exit});
        s.enters.push_back({&s.current[j], State::Phase::Enter});
      } else if (s.current[j].trigger) {
        s.stays.push_back({&s.current[j], State::Phase::Stay});
      }
      ++i;
      ++j;
    }
  }

  // Tell both sides; handlers may change anything, the pair lists stay put until the next pass.
  s.dispatching = true;
  auto deliver = [&](SceneObject* o, auto&& fn) {
    if (!IsAlive(o) || !o->ActiveInHierarchy()) return;
    s.receivers.clear();
    for (auto& c : o->Components())
      if (!c->IsDestroyed()) s.receivers.emplace_back(c.get());
    for (size_t k = 0; k < s.receivers.size(); ++k) {
      Component* c = s.receivers[k].Get();
      if (c && c->Enabled() && o->ActiveInHierarchy()) fn(c);
    }
  };
  auto dispatch = [&](const State::Event& ev) {
    const State::Pair& p = *ev.pair;
    for (int side = 0; side < 2; ++side) {
      SceneObject* self = (side == 0 ? p.oa : p.ob).Get();
      Collider2D* mine = (side == 0 ? p.ca : p.cb).Get();
      Collider2D* other = (side == 0 ? p.cb : p.ca).Get();
      SceneObject* otherObject = (side == 0 ? p.ob : p.oa).Get();
      if (p.trigger) {
        deliver(self, [&](Component* c) {
          auto* h = dynamic_cast<ContactHandler*>(c);
          if (!h) return;
          if (ev.phase == State::Phase::Enter) h->OnContactEnter(other);
          if (ev.phase == State::Phase::Stay) h->OnContactStay(other);
          if (ev.phase == State::Phase::Exit) h->OnContactExit(other);
        });
      } else {
        Collision2D col{other, mine, otherObject};
        deliver(self, [&](Component* c) {
          auto* h = dynamic_cast<CollideHandler*>(c);
          if (!h) return;
          if (ev.phase == State::Phase::Enter) h->OnCollideEnter(col);
          if (ev.phase == State::Phase::Exit) h->OnCollideExit(col);
        });
      }
    }
  };
  for (auto& ev : s.exits) dispatch(ev);
  for (auto& ev : s.enters) dispatch(ev);
  for (auto& ev : s.stays) dispatch(ev);
  s.dispatching = false;
  std::swap(s.previous, s.current);
}

}  // namespace engine
