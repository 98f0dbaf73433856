// The building puzzle of story level 3 with a big building of 200 pieces: the contact pass while half of
// them shift, the ground walk (CheckAllItem) and loading the saved building, each beside a plain
// baseline timed in the same run:
//   contact pass  against the same 200 trigger outlines without the piece component,
//   CheckAllItem  against gathering the pieces alone (the walk's own first step),
//   Load          against making the same 200 pieces from their template without reading records.
// "x_plain" is how many baselines one puzzle step costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/base/Log.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Scenes.h"
#include "engine/store/KeyValueStore.h"
#include "src/AllModules.h"
#include "src/core/GameObjectTools.h"
#include "src/scenes/story/PuzzleCtrl.h"
#include "src/scenes/story/PuzzleItem.h"

using namespace engine;

namespace {

constexpr int kPieces = 200;
constexpr int kColumns = 20;
using Clock = std::chrono::steady_clock;

HarnessOptions Options() {
  Log::SetMinimumPrintLevel(LogLevel::Error);
  InstallEverything();
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_BENCH_ASSETS);
  return o;
}

// Small walls in a 20 x 10 grid, each touching its neighbours, the bottom row on the ground.
std::string Building() {
  std::string s;
  for (int i = 0; i < kPieces; ++i) {
    const int x = -420 + 44 * (i % kColumns), y = -10 + 24 * (i / kColumns);
    s += R"({"key":"qiang","position":{"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) +
         R"(,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":0.3,"y":0.3,"z":1}}|)";
  }
  return s;
}

PuzzleCtrl* StartLevel(PlayHarness& h) {
  Scenes::LoadBuildList();
  KeyValueStore::SetString("Puzzle", Building());
  h.LoadScene("LV3");
  h.Frame();
  return PuzzleCtrl::Instance.Get();
}

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// One contact pass after every other piece moved sideways by a third of its width, back and forth.
double ContactPasses(PuzzleCtrl* ctrl, int passes) {
  Transform* area = ctrl->factoryArea.Get();
  double total = 0;
  for (int p = 0; p < passes; ++p) {
    const float dx = p % 2 ? -16.0f : 16.0f;
    for (int i = 1; i < area->ChildCount(); i += 2) {
      Transform* t = area->GetChild(i);
      t->SetLocalPosition(t->LocalPosition() + Vec3{dx, 0, 0});
    }
    const auto t0 = Clock::now();
    Physics2D::RunContacts();
    total += Seconds(t0, Clock::now());
  }
  return total / passes;
}

void BM_PuzzleContactPass200(benchmark::State& state) {
  PlayHarness h(Options());
  double puzzle = 0, plain = 0;
  for (auto _ : state) {
    PuzzleCtrl* ctrl = StartLevel(h);
    puzzle += ContactPasses(ctrl, 40);
    // The same outlines and moves, without anything listening.
    for (PuzzleItem* p : ctrl->Gather()) DestroyNow(p);
    h.Frame();
    plain += ContactPasses(ctrl, 40);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["puzzle_us"] = puzzle / n * 1e6;
  state.counters["plain_us"] = plain / n * 1e6;
  state.counters["x_plain"] = puzzle / plain;
}
BENCHMARK(BM_PuzzleContactPass200)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PuzzleCheckAllItem200(benchmark::State& state) {
  PlayHarness h(Options());
  PuzzleCtrl* ctrl = StartLevel(h);
  h.Frames(2);
  double walk = 0, gather = 0;
  size_t found = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int k = 0; k < 20; ++k) ctrl->CheckAllItem();
    auto t1 = Clock::now();
    for (int k = 0; k < 20; ++k) found += ctrl->Gather().size();
    auto t2 = Clock::now();
    walk += Seconds(t0, t1);
    gather += Seconds(t1, t2);
  }
  benchmark::DoNotOptimize(found);
  const auto n = static_cast<double>(state.iterations()) * 20;
  state.counters["walk_us"] = walk / n * 1e6;
  state.counters["gather_us"] = gather / n * 1e6;
  state.counters["x_plain"] = walk / gather;
}
BENCHMARK(BM_PuzzleCheckAllItem200)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PuzzleLoad200(benchmark::State& state) {
  PlayHarness h(Options());
  PuzzleCtrl* ctrl = StartLevel(h);
  Transform* area = ctrl->factoryArea.Get();
  double load = 0, create = 0;
  for (auto _ : state) {
    for (int i = area->ChildCount() - 1; i >= 0; --i) DestroyNow(area->GetChild(i)->GetObject());
    h.Frame();
    auto t0 = Clock::now();
    ctrl->Load();
    auto t1 = Clock::now();
    for (int i = area->ChildCount() - 1; i >= 0; --i) DestroyNow(area->GetChild(i)->GetObject());
    h.Frame();
    auto t2 = Clock::now();
    for (int i = 0; i < kPieces; ++i) GameObjectTools::CreateEntity("Lv3/qiang", area);
    auto t3 = Clock::now();
    load += Seconds(t0, t1);
    create += Seconds(t2, t3);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["load_ms"] = load / n * 1e3;
  state.counters["create_ms"] = create / n * 1e3;
  state.counters["x_plain"] = load / create;
}
BENCHMARK(BM_PuzzleLoad200)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
