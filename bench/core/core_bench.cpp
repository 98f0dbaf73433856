// Frame cost of the object model, calls by name, delayed-call scheduling and template copies.
#include <benchmark/benchmark.h>

#include "engine/host/Harness.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Assets.h"
#include "engine/time/Scheduler.h"

using namespace engine;

namespace {

// Its frame work is one addition and one transform write. Poke only bumps a counter, so the
// benches that call it by name measure the way to the call, not the call.
class Spinner : public Component {
 public:
  float angle = 0;
  int pokes = 0;
  void OnFrame() override {
    angle += 1.0f;
    GetTransform()->SetLocalEulerAngles({0, 0, angle});
  }
  void Poke() { ++pokes; }
};

class Idle : public Component {
 public:
  int value = 0;
  Ref<SceneObject> link;
};

void Register() {
  auto& r = TypeRegistry::Get();
  // Each benchmark calls Register, and the library may enter a benchmark function several times
  // while it settles on an iteration count, so the types are registered the first time only.
  if (!r.FirstTime("bench.core")) return;
  r.ComponentType<Spinner>("Spinner").Method("Poke", &Spinner::Poke);
  r.ComponentType<Idle>("Idle").Field("value", &Idle::value).Field("link", &Idle::link);
}

std::string FiftyObjectTemplate() {
  std::string s = R"({"objects": [{"id": 1, "name": "Root", "components": [{"Idle": {"value": 1}}], "children": [)";
  // Ids follow the root's 1: i = 0 gives id 2 named c0, i = 48 gives id 50 named c48. Each child's
  // link refers back to the root, so a copy has references in it as well as plain values.
  for (int i = 0; i < 49; ++i) {
    if (i) s += ",";
    s += R"({"id": )" + std::to_string(i + 2) + R"(, "name": "c)" + std::to_string(i) +
         R"(", "components": [{"Idle": {"link": {"ref": 1}}}]})";
  }
  return s + "]}]}";
}

void BM_FrameWith1000ObjectsAnd1000PerFrameComponents(benchmark::State& state) {
  Register();
  Log::SetPrint(false);
  Harness h;
  h.LoadSceneText("Bench", R"({"objects": []})");
  for (int i = 0; i < 1000; ++i) {
    SceneObject* o = SceneObject::Create("o" + std::to_string(i));
    o->AddComponent<Spinner>();
  }
  h.Frame();
  for (auto _ : state) h.Frame();
}
BENCHMARK(BM_FrameWith1000ObjectsAnd1000PerFrameComponents);

void BM_CallByName(benchmark::State& state) {
  Register();
  Log::SetPrint(false);
  Harness h;
  h.LoadSceneText("Bench", R"({"objects": []})");
  SceneObject* o = SceneObject::Create("target");
  o->AddComponent<Idle>();
  o->AddComponent<Spinner>();
  for (auto _ : state) CallByName(o, "Poke");
}
BENCHMARK(BM_CallByName);

void BM_CallLaterScheduleAndRun(benchmark::State& state) {
  Register();
  Log::SetPrint(false);
  Harness h;
  h.LoadSceneText("Bench", R"({"objects": []})");
  auto* s = SceneObject::Create("s")->AddComponent<Spinner>();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) s->CallLater("Poke", 0);
    // The frame is timed too, so the rate per item covers 100 schedulings and one whole frame.
    h.Frame();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_CallLaterScheduleAndRun);

void BM_CreateCopyOf50ObjectTemplate(benchmark::State& state) {
  Register();
  Log::SetPrint(false);
  Harness h;
  h.LoadSceneText("Bench", R"({"objects": []})");
  h.LoadSceneText("Tpl", FiftyObjectTemplate());
  SceneObject* source = h.Find("Root");
  for (auto _ : state) {
    SceneObject* c = CreateCopy(source);
    benchmark::DoNotOptimize(c);
    // Destroying the copy and emptying the graveyard in the same pass keeps copies from piling up
    // over the iterations; both count in the measured time.
    DestroyNow(c);
    h.GetEngine().GetWorld().ReleaseGraveyard();
  }
}
BENCHMARK(BM_CreateCopyOf50ObjectTemplate);

}  // namespace

BENCHMARK_MAIN();
