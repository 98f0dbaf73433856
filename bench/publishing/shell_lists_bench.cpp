// The overseas more-games list filled with 100 apps, and "RefreshAll" over 300 video-locked items,
// each as a ratio to a plain baseline in the same run: copying the same number of empty objects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/host/desktop/PlayHarness.h"
#include "src/AllModules.h"
#include "src/core/GameObjectTools.h"
#include "src/publishing/MyADManager.h"
#include "src/publishing/RecommendedGameListCtrl_HonorOverseas.h"
#include "src/dressup/RewardBtn.h"

using namespace engine;

namespace {

HarnessOptions Options() {
  // The static's initialiser runs once per process, so InstallEverything is not repeated when the
  // second benchmark calls Options.
  static bool installed = (InstallEverything(), true);
  (void)installed;
  Log::SetMinimumPrintLevel(LogLevel::Error);
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_BENCH_ASSETS);
  return o;
}

template <class F>
double SecondsOf(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Copies of an empty object under the canvas, the baseline of both.
double Baseline(PlayHarness& h, int count) {
  Transform* canvas = h.Find("Canvas")->GetTransform();
  SceneObject* plain = SceneObject::Create("Plain", canvas, true);
  SceneObject* under = SceneObject::Create("Copies", canvas, true);
  // Only the copying is timed; creating the template and the parent, and destroying them, stay
  // outside.
  const double s = SecondsOf([&] {
    for (int i = 0; i < count; ++i) CreateCopy(plain, under->GetTransform());
  });
  DestroyNow(plain);
  DestroyNow(under);
  return s;
}

// Baseline and both benchmarks find the canvas by its name here, and RefreshAllOver300Locks
// reaches MyADManager through its Instance.
const char* kScene = R"({"objects": [
  {"name": "MyADManager", "components": [{"MyADManager": {"aDType": "Google"}}]},
  {"name": "Canvas", "rect": {}, "components": [{"Canvas": {}}, {"CanvasScaler": {}}, {"PointerReceiver": {}}]}]})";

void OverseasListOf100Apps(benchmark::State& state) {
  PlayHarness h(Options());
  h.LoadSceneText("Bench", kScene);
  h.Frame();
  nlohmann::json apps = nlohmann::json::array();
  for (int i = 0; i < 100; ++i)
    apps.push_back({{"app_name", "App " + std::to_string(i)}, {"app_image", ""}, {"app_url", "https://store.example/a"},
                    {"tag_name", "1"}, {"app_bag", "com.a" + std::to_string(i)}});
  double fill = 0;
  double base = 0;
  for (auto _ : state) {
    SceneObject* view = GameObjectTools::CreateEntity("publishing/RecommendedGameList_HonorOverseas", h.Find("Canvas")->GetTransform());
    auto* list = view->GetComponent<RecommendedGameListCtrl_HonorOverseas>();
    // Just the filling is timed, not creating the view. The baseline follows in the same
    // iteration, so both sums meet similar machine load; its count must match the number of apps.
    fill += SecondsOf([&] { list->ShowItem(apps); });
    base += Baseline(h, 100);
    DestroyNow(view);
  }
  // A ratio of the summed times, not a mean of ratios: 30 ms of filling over 10 ms of copying
  // gives 3.
  state.counters["fill/copies"] = fill / base;
}

void RefreshAllOver300Locks(benchmark::State& state) {
  PlayHarness h(Options());
  h.LoadSceneText("Bench", kScene);
  h.Frame();
  MyADManager::Instance()->IsRewardStandBY = true;
  Transform* canvas = h.Find("Canvas")->GetTransform();
  for (int i = 0; i < 300; ++i) {
    SceneObject* item = SceneObject::Create("Item" + std::to_string(i), canvas, true);
    // The 300 items share ten keys, 30 items to each. The key is set before the frame below runs.
    item->AddComponent<RewardBtn>()->typeKey = "t" + std::to_string(i % 10);
  }
  h.Frame();
  double refresh = 0;
  double base = 0;
  for (auto _ : state) {
    refresh += SecondsOf([] { RewardBtn::RefreshAll(); });
    base += Baseline(h, 300);
    // The frame lies outside both timed spans, so its cost stays out of the ratio.
    h.Frame();
  }
  state.counters["refresh/copies"] = refresh / base;
}

}  // namespace

// The milliseconds reported by the library cover the whole loop body, baseline and clean-up
// included, so the cost of the list itself shows only in the counter.
BENCHMARK(OverseasListOf100Apps)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(RefreshAllOver300Locks)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
