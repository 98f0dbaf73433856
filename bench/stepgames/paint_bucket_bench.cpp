// One frame of the paint bucket held down over a picture of 200 colourable parts (the circle query,
// the colouring of the parts under the finger, the cursor and its splash), against the same frame
// with the step not playing: the pointer moves, the event system and the 200 colliders run in both.
// The held frame's cost is printed as a ratio to that plain frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/base/Log.h"
#include "engine/host/desktop/PlayHarness.h"
#include "src/AllModules.h"
#include "src/scenes/stepgames/YouQiTongGame.h"

using namespace engine;

namespace {

constexpr int kParts = 200;
double plainFrameNs = 0;
int coloured = 0;

std::string PictureScene() {
  std::string parts;
  for (int i = 0; i < kParts; ++i) {
    const int x = -600 + 60 * (i % 20), y = -270 + 60 * (i / 20);
    const int id = 100 + 10 * i;
    auto look = [&](int k, const char* colour) {
      return R"({"id": )" + std::to_string(id + 1 + k) + R"(, "name": "Colour)" + std::to_string(k) +
             R"(", "rect": {}, "components": [{"Image": {"color": )" + colour + "}}]}";
    };
    parts += R"({"id": )" + std::to_string(id) + R"(, "name": "Part", "rect": {"position": [)" + std::to_string(x) + ", " +
             std::to_string(y) + R"(], "size": [60, 60]}, "components": [{"Image": {}}, {"BoxCollider": {"size": [60, 60]}},
             {"YouQiItem": {"colorTrans": [{"ref": )" + std::to_string(id + 1) + R"(}, {"ref": )" + std::to_string(id + 2) +
             R"(}, {"ref": )" + std::to_string(id + 3) + R"(}]}}], "children": [)" + look(0, "[1, 0, 0, 1]") + ", " +
             look(1, "[0, 1, 0, 1]") + ", " + look(2, "[0, 0, 1, 1]") + "]},";
  }
  return R"({"objects": [
    {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"Camera": {}}]},
    {"id": 2, "name": "Canvas", "rect": {}, "components": [{"Canvas": {"renderMode": "Camera", "worldCamera": {"ref": 1}}},
      {"CanvasScaler": {}}, {"PointerReceiver": {}}], "children": [)" +
         parts + R"(
      {"id": 10, "name": "Bucket", "rect": {"size": [80, 80]}, "components": [{"Image": {}}], "children": [
        {"id": 11, "name": "Splash", "rect": {}, "components": [{"ParticleSystem": {"looping": false, "playOnAwake": false,
          "rateOverTime": 0, "bursts": [{"time": 0, "count": 6}], "maxParticles": 20}}]}]},
      {"id": 20, "name": "Paint", "rect": {}, "components": [{"YouQiTongGame": {"dragItem": {"ref": 10}}}]}]}]})";
}

HarnessOptions Options() {
  Log::SetMinimumPrintLevel(LogLevel::Error);
  InstallEverything();
  return {};
}

// Frames with the finger held and moving along a row of parts.
double HeldFrames(benchmark::State& state, bool painting) {
  PlayHarness h(Options());
  h.LoadSceneText("Picture", PictureScene());
  h.Frame();
  auto* game = h.Find("Canvas/Paint")->GetComponent<YouQiTongGame>();
  if (painting) {
    game->Play();
    game->SelectColor(1);
  }
  h.Press(Vec2{100, 405});
  int i = 0;
  double ns = 0;
  for (auto _ : state) {
    const float x = 100 + 30.0f * static_cast<float>(i++ % 38);
    auto start = std::chrono::steady_clock::now();
    h.MoveTo(Vec2{x, 405});
    ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
  h.Release();
  coloured = 0;
  for (auto* part : FindComponents<YouQiItem>())
    if (part->colorTrans[1] && part->colorTrans[1]->GetObject()->ActiveSelf()) ++coloured;
  return ns / static_cast<double>(state.iterations());
}

void PlainFrame(benchmark::State& state) { plainFrameNs = HeldFrames(state, false); }

void HeldBucketOver200Parts(benchmark::State& state) {
  const double ns = HeldFrames(state, true);
  if (plainFrameNs > 0) state.counters["x_plain_frame"] = ns / plainFrameNs;
  state.counters["parts_coloured"] = coloured;
}

}  // namespace

BENCHMARK(PlainFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeldBucketOver200Parts)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
