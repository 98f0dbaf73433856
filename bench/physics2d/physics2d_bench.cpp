/*
 * Times two physics paths over randomly scattered colliders: a contact pass while all 500 objects
 * drift, and point lookups among 1000 still ones. Each benchmark installs the module and creates
 * its Harness before Field fills the scene. The Counter on each object tallies its contact
 * callbacks, which the first benchmark sums after its loop and reports per pass.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/BoxCollider.h"
#include "engine/physics2d/CircleCollider.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/physics2d/PolygonCollider.h"
#include "engine/time/Random.h"

using namespace engine;

namespace {

struct Counter : Component, ContactHandler {
  int events = 0;
  void OnContactEnter(Collider2D*) override { ++events; }
  void OnContactStay(Collider2D*) override { ++events; }
  void OnContactExit(Collider2D*) override { ++events; }
};

// n colliders of the three kinds scattered over a 40 x 20 field, a fifth of them triggers.
std::vector<Transform*> Field(int n) {
  std::vector<Transform*> out;
  for (int i = 0; i < n; ++i) {
    SceneObject* o = SceneObject::Create("c" + std::to_string(i));
    o->GetTransform()->SetPosition({Random::Range(-20.0f, 20.0f), Random::Range(-10.0f, 10.0f), 0});
    o->GetTransform()->SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    o->AddComponent<Counter>();
    Collider2D* c = nullptr;
    switch (i % 3) {
      case 0: c = o->AddComponent<BoxCollider>(); break;
      case 1: c = o->AddComponent<CircleCollider>(); break;
      default: {
        auto* p = o->AddComponent<PolygonCollider>();
        // The middle point dips to the centre between the two upper corners, so this outline is
        // concave.
        p->SetPaths({{{-0.6f, -0.5f}, {-0.6f, 0.5f}, {0, 0}, {0.6f, 0.5f}, {0.6f, -0.5f}}});
        c = p;
      }
    }
    // 3 and 5 share no factor, so triggers fall on all three shapes: i = 0 is a box, 5 a polygon,
    // 10 a circle.
    c->isTrigger = i % 5 == 0;
    out.push_back(o->GetTransform());
  }
  return out;
}

void BM_ContactPass500Moving(benchmark::State& state) {
  InstallPhysics2DModule();
  Harness h;
  auto all = Field(500);
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    // Steps add to the current position, at most 0.05 per axis. The phase i makes objects shift
    // differently in x, so pairs change. These moves are timed along with the pass.
    for (size_t i = 0; i < all.size(); ++i) {
      Vec3 p = all[i]->LocalPosition();
      all[i]->SetLocalPosition({p.x + 0.05f * std::sin(t + static_cast<float>(i)), p.y + 0.05f * std::cos(t), 0});
    }
    Physics2D::RunContacts();
  }
  long events = 0;
  for (Transform* tr : all) events += tr->GetObject()->GetComponent<Counter>()->events;
  state.counters["contact events/pass"] = static_cast<double>(events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ContactPass500Moving)->Unit(benchmark::kMicrosecond);

void BM_PointQuery1000(benchmark::State& state) {
  InstallPhysics2DModule();
  Harness h;
  Field(1000);
  std::vector<Collider2D*> hits;
  size_t found = 0;
  for (auto _ : state) {
    Physics2D::OverlapPointNonAlloc({Random::Range(-20.0f, 20.0f), Random::Range(-10.0f, 10.0f)}, hits);
    found += hits.size();
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_PointQuery1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
