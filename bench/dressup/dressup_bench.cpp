// What rubbing and painting cost on a full-screen 1920 x 1080 picture, each as a ratio to a plain
// loop over the same pixels in the same run ("x_plain"): a rubbing stroke with its end-of-frame
// upload (against copying the disc's pixels), a completion count (against counting the alphas of
// every pixel), and a fast brush stroke that fills its gap with discs (against copying those discs).
// Also the grid dress-up's item grid of 1,000 items scrolled, against a frame with it at rest.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/host/desktop/PlayHarness.h"
#include "engine/render/Texture.h"
#include "src/AllModules.h"
#include "src/dressup/BasicGridAdapter.h"
#include "src/dressup/HuaBiGame.h"
#include "src/dressup/HuaBuItem.h"
#include "src/dressup/ImageChange.h"
#include "src/interaction/triggers/TriggerActivation.h"

using namespace engine;

namespace {

constexpr int kW = 1920, kH = 1080, kR = 30;

HarnessOptions Options() {
  Log::SetMinimumPrintLevel(LogLevel::Error);
  InstallEverything();
  return {};
}

std::string Scene(const std::string& picture) {
  return R"({"objects": [{"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
    "components": [{"Camera": {}}]},
    {"id": 2, "name": "Canvas", "rect": {}, "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}},
    {"CanvasScaler": {}}], "children": [)" +
         picture + "]}]}";
}

std::shared_ptr<Texture> Origin() {
  auto t = Texture::Create(kW, kH);
  t->Fill(Color32{120, 200, 90, 255});
  return t;
}

// Seconds per call of fn, over enough calls to last a while.
double PlainSeconds(const std::function<void()>& fn) {
  int n = 0;
  auto start = std::chrono::steady_clock::now();
  double s = 0;
  do {
    fn();
    ++n;
    s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  } while (s < 0.2);
  return s / n;
}

// The disc's pixels copied from one buffer to another, as plainly as it gets.
void CopyDisc(const std::vector<Color32>& from, std::vector<Color32>& to, int cx, int cy) {
  for (int dx = -kR + 1; dx < kR; ++dx)
    for (int dy = -kR + 1; dy < kR; ++dy)
      if (dx * dx + dy * dy <= kR * kR) {
        size_t i = static_cast<size_t>(cy + dy) * kW + static_cast<size_t>(cx + dx);
        to[i] = from[i];
      }
}

void Report(benchmark::State& state, double seconds, double plain) {
  state.counters["x_plain"] = seconds / static_cast<double>(state.iterations()) / plain;
}

void RubbingStrokeWithUpload(benchmark::State& state) {
  PlayHarness h(Options());
  h.LoadSceneText("Bench", Scene(R"({"name": "Pic", "rect": {"size": [1920, 1080]}, "components": [{"Image": {}},
      {"ImageChange": {"width": 1920, "height": 1080, "AutoConnect": false}}, {"TriggerActivation": {}}]})"));
  auto* pic = h.Find("Canvas/Pic")->GetComponent<ImageChange>();
  pic->originTexture = Origin();
  h.Frame();
  auto* area = h.Find("Canvas/Pic")->GetComponent<TriggerActivation>();
  pic->Connect();
  std::vector<Color32> a(static_cast<size_t>(kW) * kH), b(a.size());
  const double plain = PlainSeconds([&] { CopyDisc(a, b, 900, 500); });
  float x = -600;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    area->Activation(pic->GetTransform()->TransformPoint(Vec3(x, 0, 0)), nullptr);
    pic->CancelCalls("FinishCheck");
    h.Frame();
    x = x > 600 ? -600 : x + 7;
  }
  Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), plain);
}

void CompletionCheck(benchmark::State& state) {
  PlayHarness h(Options());
  h.LoadSceneText("Bench", Scene(R"({"name": "Pic", "rect": {"size": [1920, 1080]}, "components": [{"Image": {}},
      {"ImageChange": {"width": 1920, "height": 1080}}]})"));
  auto* pic = h.Find("Canvas/Pic")->GetComponent<ImageChange>();
  pic->originTexture = Origin();
  h.Frame();
  const std::vector<Color32>& px = pic->map->Pixels();
  size_t sink = 0;
  const double plain = PlainSeconds([&] {
    size_t n = 0;
    for (const Color32& c : px) n += c.a > 12;
    sink += n;
  });
  benchmark::DoNotOptimize(sink);
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    pic->lastCheckTime = -1;
    pic->FinishCheck();
  }
  Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), plain);
}

void FastBrushStroke(benchmark::State& state) {
  PlayHarness h(Options());
  h.LoadSceneText("Bench", Scene(R"({"name": "HuaBu", "rect": {"size": [1920, 1080]}, "components": [{"Image": {}},
      {"HuaBuItem": {"width": 1920, "height": 1080}}]})"));
  auto* canvas = h.Find("Canvas/HuaBu")->GetComponent<HuaBuItem>();
  canvas->originTexture = Origin();
  h.Frame();
  // A move of ten radii in one frame: the disc at the pointer and ten to fill the gap.
  const float span = 10 * kR;
  const int discs = 1 + HuaBiGame::GapDiscs(span * 0.01f, kR);
  std::vector<Color32> a(static_cast<size_t>(kW) * kH), b(a.size());
  const double plain = PlainSeconds([&] {
    for (int i = 0; i < discs; ++i) CopyDisc(a, b, 700 + i * kR, 500);
  });
  Transform* t = canvas->GetTransform();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int i = 0; i < discs; ++i)
      canvas->DisplayOriginColor(t->TransformPoint(Vec3(-span / 2 + static_cast<float>(i) * kR, 0, 0)),
                                 Color(1, 0, 0, 1));
    h.Frame();
  }
  state.counters["discs"] = discs;
  Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), plain);
}

// A 1,000-item item grid scrolled by a jump of a few lines every frame, against a frame of the same
// scene with the grid at rest: the refill of the cells that come into view is what scrolling costs.
void ItemGridScroll1000(benchmark::State& state) {
  PlayHarness h(Options());
  h.LoadSceneText("Bench", Scene(R"({"id": 5, "name": "Icon", "active": false, "rect": {"size": [100, 100]},
      "components": [{"Image": {}}]},
    {"id": 10, "name": "Cell", "active": false, "rect": {"size": [150, 120]},
     "components": [{"Image": {}}, {"Button": {}}, {"Class2GridAdapterItem": {"selectedLightGO": {"ref": 12}}}],
     "children": [{"id": 11, "name": "Bg", "rect": {}}, {"id": 12, "name": "Light", "active": false, "rect": {}}]},
    {"id": 20, "name": "Grid", "rect": {"size": [360, 580]},
     "components": [{"Image": {}}, {"RectMask": {}},
       {"ScrollRect": {"content": {"ref": 22}, "viewport": {"ref": 21}, "horizontal": false, "inertia": false}},
       {"BasicGridAdapter": {"cellTemplate": {"ref": 10}, "cellsPerLine": 2}}],
     "children": [{"id": 21, "name": "Viewport", "rect": {"anchors": [0, 0, 1, 1], "size": [0, 0]},
                   "children": [{"id": 22, "name": "Content", "rect": {}}]}]})"));
  auto* grid = h.Find("Canvas/Grid")->GetComponent<BasicGridAdapter>();
  std::vector<DressDataItem> items;
  for (int i = 0; i < 1000; ++i) items.push_back({i, Ref<SceneObject>(h.FindAny("Canvas/Icon"))});
  grid->SetItems(items);
  h.Frame();
  const double plain = PlainSeconds([&] { h.Frame(); });
  int at = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    at = (at + 9) % 1000;
    grid->ScrollTo(at);
    h.Frame();
  }
  state.counters["cells"] = grid->CellObjectCount();
  Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), plain);
}

}  // namespace

BENCHMARK(ItemGridScroll1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RubbingStrokeWithUpload)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompletionCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(FastBrushStroke)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
