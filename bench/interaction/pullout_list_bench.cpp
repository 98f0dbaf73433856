// Frames of a 200-cell pull-out list (each cell a drag-out creator with its swipe check and a drag
// copy template) while it scrolls, against the same list of plain picture cells in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/base/Log.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/ui/ScrollRect.h"
#include "src/AllModules.h"

using namespace engine;

namespace {

HarnessOptions Options() {
  // The comma expression installs everything and yields true. As the initialiser of a static it
  // runs on the first call only, however often the benchmark is entered.
  static bool installed = (InstallEverything(), true);
  (void)installed;
  Log::SetMinimumPrintLevel(LogLevel::Error);
  HarnessOptions o;
  o.assetsRoot = std::string(PLAYBOX_BENCH_ASSETS);
  return o;
}

// A vertical list of 200 cells of 100 x 100 under a 300-high viewport.
std::string ListScene(bool pullOut) {
  std::string cells;
  for (int i = 0; i < 200; ++i) {
    // Cells hang from the top edge of the content, centres 100 apart: cell 0 at -50, cell 199 at
    // -19950. Together they fill the content's height of 20000 exactly, so a change of count or
    // cell height must change that size and btnHeight too.
    std::string cell = R"({"name": "ButtonPack", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, )" +
                       std::to_string(-50 - 100 * i) + R"(], "size": [120, 100]}, "children": [{"name": "Item)" +
                       std::to_string(i) + R"(", "rect": {"size": [100, 100]}, "components": [{"Image": {}})";
    // Both branches must close the item and its ButtonPack, or the scene text no longer parses.
    // The pull-out one also closes the item's children, which hold the inactive template.
    if (pullOut)
      cell += R"(, {"DragBtnCreater": {}}, {"DragDirectionCheckBtn": {}}], "children": [{"name": "Prefab", "active": false,
               "rect": {"size": [100, 100]}, "components": [{"Image": {}}, {"DragBtn": {}}]}]}]})";
    else
      cell += "]}]}";
    cells += (i ? "," : "") + cell;
  }
  return R"({"objects": [
    {"id": 1, "name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]},
    {"id": 2, "name": "Canvas", "rect": {}, "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}},
                                                            {"CanvasScaler": {}}, {"PointerReceiver": {}}],
     "children": [{"id": 3, "name": "List", "rect": {"size": [160, 300]},
                   "components": [{"Image": {}}, {"RectMask": {}},
                                  {"ScrollRect": {"content": {"ref": 4}, "horizontal": false, "vertical": true, "inertia": false}},
                                  {"SampleScrollView": {"m_content": {"ref": 4}, "btnWidth": 120, "btnHeight": 100}}],
                   "children": [{"id": 4, "name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                                      "size": [0, 20000]}, "children": [)" +
         cells + "]}]}]}]}";
}

// Seconds per frame over frames frames of the list scrolling by a finger dragging up and down.
double FrameSeconds(PlayHarness& h, int frames) {
  Vec2 at{667, 375};
  h.Press(at);
  auto start = std::chrono::steady_clock::now();
  // The finger's offset is a triangle wave in steps of 8: 0 up to 152 for i = 0 to 19, 160 at i =
  // 20, then down to 8 at i = 39 and 0 again at i = 40. The 120 frames used below make three such
  // sweeps. Press and Release stay outside the timing.
  for (int i = 0; i < frames; ++i) h.MoveTo(at + Vec2{0, static_cast<float>((i % 40 < 20 ? i % 20 : 20 - i % 20) * 8)});
  auto end = std::chrono::steady_clock::now();
  h.Release();
  return std::chrono::duration<double>(end - start).count() / frames;
}

void PullOutListScrolling(benchmark::State& state) {
  PlayHarness h(Options());
  double pullOut = 0, plain = 0;
  int rounds = 0;
  for (auto _ : state) {
    // Loading and the two settling frames fall outside FrameSeconds, so the counters leave them
    // out, while the benchmark's own reported time includes them.
    h.LoadSceneText("Plain", ListScene(false));
    h.Frames(2);
    plain += FrameSeconds(h, 120);
    h.LoadSceneText("PullOut", ListScene(true));
    h.Frames(2);
    pullOut += FrameSeconds(h, 120);
    ++rounds;
  }
  state.counters["pullout_ms_per_frame"] = 1000 * pullOut / rounds;
  state.counters["plain_ms_per_frame"] = 1000 * plain / rounds;
  // Both sums cover the same number of frames, so their quotient needs no division by rounds.
  state.counters["ratio_pullout_to_plain"] = pullOut / plain;
}
BENCHMARK(PullOutListScrolling)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
